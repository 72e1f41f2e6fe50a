/*
 * Starts small coroutines that co_yield another routine's handle and checks the frame and phase in
 * which the waiter goes on. StartRoutine runs a routine up to its first co_yield at once, and
 * RunFrames moves it on from there. WaitFor stores Here() once it is past its wait, so a test can
 * compare that Stop with the frame in which the other routine ended.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "TaskTestSupport.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/Routine.h"

namespace TaskTests {
namespace {

using Platform::GameObject;
using Platform::Routine;
using Platform::RoutineHandle;

class Host : public Platform::Component {};

// With count 0 the loop never yields, so the routine has already ended when StartRoutine returns.
Routine Frames(int count) {
    for (int i = 0; i < count; ++i) co_yield nullptr;
}

Routine Forever() {
    for (;;) co_yield nullptr;
}

// Writes to where only once the wait is over, so the Stop must outlive the routine.
Routine WaitFor(RoutineHandle other, Stop* where) {
    co_yield other;
    *where = Here();
}

class RoutineWaitForRoutineTest : public TaskTest {
protected:
    Host* NewHost(const std::string& name) { return GameObject::Create(name)->AddComponent<Host>(); }
};

TEST_F(RoutineWaitForRoutineTest, AWaiterGoesOnInTheFrameTheOtherRoutineHasEnded) {
    RunFrames(1);
    Host* first = NewHost("First");
    Host* second = NewHost("Second");
    // The first yield comes at the start in frame 1, the next two in frames 2 and 3, and the loop
    // runs out in frame 4.
    RoutineHandle other = first->StartRoutine(Frames(3));  // ends in frame 4's Update
    EXPECT_TRUE(other.IsRunning());
    Stop where;
    second->StartRoutine(WaitFor(other, &where));
    RunFrames(5);
    EXPECT_FALSE(other.IsRunning());
    EXPECT_EQ(where, (Stop{4, Phase::Update}));
}

Routine FailsAfterAFrame() {
    co_yield nullptr;
    throw std::runtime_error("the awaited one failed");
}

TEST_F(RoutineWaitForRoutineTest, AFailedRoutineEndsTooAndItsWaiterGoesOn) {
    LogCapture log;
    RunFrames(1);
    Host* host = NewHost("Host");
    // Yields in frame 1 and throws in frame 2, the frame its waiter must report.
    RoutineHandle failing = host->StartRoutine(FailsAfterAFrame());
    Stop where;
    host->StartRoutine(WaitFor(failing, &where));
    RunFrames(2);
    EXPECT_EQ(where, (Stop{2, Phase::Update}));
}

TEST_F(RoutineWaitForRoutineTest, AnEndedStoppedOrEmptyRoutineIsWaitedForUntilTheNextFrame) {
    RunFrames(1);
    Host* host = NewHost("Host");
    RoutineHandle ended = host->StartRoutine(Frames(0));
    EXPECT_TRUE(ended.IsSet());
    EXPECT_FALSE(ended.IsRunning());
    RoutineHandle stopped = host->StartRoutine(Forever());
    Stop afterEnded, afterStopped, afterEmpty;
    host->StartRoutine(WaitFor(ended, &afterEnded));
    host->StartRoutine(WaitFor(stopped, &afterStopped));
    host->StartRoutine(WaitFor(RoutineHandle(), &afterEmpty));
    RunFrames(1);
    // Stopped between frames 2 and 3, so its waiter goes on in frame 3; the ended and empty
    // handles held theirs only until frame 2.
    host->StopRoutine(stopped);
    RunFrames(2);
    EXPECT_EQ(afterEnded, (Stop{2, Phase::Update}));
    EXPECT_EQ(afterEmpty, (Stop{2, Phase::Update}));
    EXPECT_EQ(afterStopped, (Stop{3, Phase::Update}));
}

TEST_F(RoutineWaitForRoutineTest, TheWaiterEndsWithItsHostAndTheOtherGoesOn) {
    Host* waiterHost = NewHost("Waiter");
    Host* otherHost = NewHost("Other");
    RoutineHandle other = otherHost->StartRoutine(Forever());
    Stop where;
    RoutineHandle waiter = waiterHost->StartRoutine(WaitFor(other, &where));
    RunFrames(1);
    // Only the waiter's object goes; the routine it waited for runs on another host.
    Platform::DestroyImmediate(waiterHost->GetGameObject());
    RunFrames(2);
    EXPECT_FALSE(waiter.IsRunning());
    EXPECT_TRUE(other.IsRunning());
}

Routine WaitForItself(RoutineHandle* self, bool* after) {
    // This wait lets StartRoutine return and the test store the handle in self; read any earlier,
    // it would still be empty.
    co_yield nullptr;
    co_yield *self;
    *after = true;
}

TEST_F(RoutineWaitForRoutineTest, ARoutineThatWaitsForItselfEndsWithAnError) {
    LogCapture log;
    Host* host = NewHost("Host");
    RoutineHandle self;
    bool after = false;
    self = host->StartRoutine(WaitForItself(&self, &after));
    RunFrames(3);
    EXPECT_FALSE(after);
    EXPECT_FALSE(self.IsRunning());
    bool reported = false;
    for (const std::string& text : log.Texts())
        reported = reported || text.find("wait for itself") != std::string::npos;
    EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace TaskTests
