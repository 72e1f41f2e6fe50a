/*
 * Checks the host component that passes engine frames, focus, pause and quit on to static listener
 * lists. The host comes into being with the first listener added, and the lists live outside it,
 * so they outlast its destruction. The tests add listeners, drive the engine or the update call
 * itself, and compare counters or the recorded calls.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/SdkTest.h"
#include "platform/app/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "sdk/core/BaseHostManager.h"
#include "sdk/core/HostManagerPlaceholder.h"
#include "sdk/core/Log.h"
#include "sdk/core/tools/misc/MainThreadDispatcher.h"
#include "support/AllocationCounter.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Core::BaseHostManager;
using Velmo::Ostrel::Tools::Internal::Action;
using Velmo::Ostrel::Tools::Internal::Listener;

class BaseHostManagerTest : public SdkTest {
protected:
    // The name is captured by value because the listener runs long after this call has returned.
    Listener<bool> NoteBool(std::string name) {
        return Listener<bool>(name, [this, name](bool value) { calls.push_back(name + (value ? " true" : " false")); });
    }
    std::vector<std::string> calls;
};

TEST_F(BaseHostManagerTest, TheFirstAddMakesOnePersistentHostNamedAfterTheClass) {
    const Action update("Update", [] {});
    // Removal comes first, while there is no host, to show that it leaves things that way.
    BaseHostManager::RemoveUpdateListener(update);
    EXPECT_EQ(BaseHostManager::Instance(), nullptr) << "removing never makes the host";
    BaseHostManager::AddUpdateListener(update);
    // A second add, to a different list, has to find the existing host and not make another.
    BaseHostManager::AddQuitListener(update);
    BaseHostManager* host = BaseHostManager::Instance();
    ASSERT_NE(host, nullptr);
    EXPECT_NE(dynamic_cast<Velmo::Ostrel::Core::HostManagerPlaceholder*>(host), nullptr);
    EXPECT_EQ(host->GetGameObject()->Name(), "Velmo.Ostrel.Core.BaseHostManager");
    EXPECT_EQ(console.WithFirstLine("Instance created: HostManagerPlaceholder").size(), 0u)
        << "a component is attached by its type, not created as a service";
    Engine().Scenes().LoadScene("Next");
    RunFrames(1);
    EXPECT_EQ(BaseHostManager::Instance(), host) << "it survives scene loads";
}

TEST_F(BaseHostManagerTest, ItRelaysFramesFocusAndQuitToItsListeners) {
    int frames = 0;
    BaseHostManager::AddUpdateListener(Action("Frame", [&] { ++frames; }));
    BaseHostManager::AddFocusListener(NoteBool("focus"));
    BaseHostManager::AddQuitListener(Action("Quit", [this] { calls.push_back("quit"); }));
    RunFrames(3);
    EXPECT_EQ(frames, 3);
    Engine().SetFocus(false);
    Engine().SetFocus(true);
    Engine().Quit();
    EXPECT_EQ(calls, (std::vector<std::string>{"focus false", "focus true", "quit"}));
}

// A host created while the app is already paused has not seen that pause, so the resume that
// follows is not passed on; listeners get their calls in pairs that begin with a pause.
TEST_F(BaseHostManagerTest, NoResumeReachesTheListenersBeforeTheFirstPause) {
    Engine().SetPause(true);  // paused before the host exists
    BaseHostManager::AddPauseListener(NoteBool("pause"));
    RunFrames(1);
    Engine().SetPause(false);
    Engine().SetPause(true);
    Engine().SetPause(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"pause true", "pause false"}));
}

TEST_F(BaseHostManagerTest, AFailingUpdateListenerDoesNotStopTheNextInARelease) {
    int frames = 0;
    // Added first, so an exception that escaped would keep the counting listener from running.
    BaseHostManager::AddUpdateListener(Action("Broken", [] { throw std::runtime_error("each frame"); }));
    BaseHostManager::AddUpdateListener(Action("Counting", [&] { ++frames; }));
    RunFrames(3);
    EXPECT_EQ(frames, 3);
}

TEST_F(BaseHostManagerTest, TheNextAddMakesTheHostAgainAfterItWasDestroyedAndKeepsTheListeners) {
    int frames = 0;
    BaseHostManager::AddUpdateListener(Action("Counting", [&] { ++frames; }));
    RunFrames(1);
    // Destruction takes effect at the end of a frame, so the first of the next two frames still
    // counts: 1 + 1 = 2.
    Platform::Destroy(BaseHostManager::Instance()->GetGameObject());
    RunFrames(2);
    EXPECT_EQ(BaseHostManager::Instance(), nullptr);
    EXPECT_EQ(frames, 2) << "the frame of the destruction still ran it";
    // Adding to the focus list brings the host back, and the old update listener runs again
    // without being added anew: 2 + 2 = 4.
    BaseHostManager::AddFocusListener(NoteBool("focus"));
    ASSERT_NE(BaseHostManager::Instance(), nullptr);
    RunFrames(2);
    EXPECT_EQ(frames, 4);
}

TEST_F(BaseHostManagerTest, AFrameWithAnEmptyQueueAndTenListenersAllocatesNothing) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in the sanitized build";
    // Brings the dispatcher's queue into the update, so that handling an empty queue is measured
    // too.
    Velmo::Ostrel::Tools::Misc::MainThreadDispatcher::Init();
    int calls = 0;
    for (int i = 0; i < 10; ++i) BaseHostManager::AddUpdateListener(Action("Listener", [&calls] { ++calls; }));
    // Frames run before counting starts, so one-time allocations are not measured.
    RunFrames(2);
    ASSERT_TRUE(Testing::AllocationCounter::Start());
    // Calls the update directly, which keeps the engine's own work in a frame out of the count.
    // The total is 10 listeners times 2 + 100 rounds, 1020.
    for (int i = 0; i < 100; ++i) BaseHostManager::InvokeOnUpdate();
    EXPECT_EQ(Testing::AllocationCounter::Stop(), 0);
    EXPECT_EQ(calls, 1020);
}

}  // namespace
}  // namespace SdkTests
