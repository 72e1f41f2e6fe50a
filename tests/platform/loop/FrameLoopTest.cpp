/*
 * Steps an engine frame by frame through the PlatformTest fixture and checks which work runs in
 * which phase and frame. Tests queue callbacks in the engine's continuations or add steps to the
 * player loop; these write to the fixture's log through a file-level pointer, and the log is
 * compared once RunFrames returns. Other tests read Time, count fixed steps, or register entry
 * points and then start the engine themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/LoopPhases.h"
#include "platform/loop/PlayerLoop.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "support/PlatformTest.h"

namespace {

using Platform::Loop::Phase;
using Platform::PlayerLoopSystem;

// StepA and the captureless lambdas cannot hold the fixture, so they reach the running test's log
// through this pointer. It is valid only while the fixture that set it lives.
std::vector<std::string>* trace = nullptr;

class FrameLoopTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // GoogleTest makes a new fixture object for each test, so the pointer has to be set again
        // every time, before any callback runs.
        trace = &log;
    }
    std::vector<std::string> log;
};

TEST_F(FrameLoopTest, DefaultLoopHasThePhasesInOrder) {
    PlayerLoopSystem loop = Platform::PlayerLoop::GetCurrentPlayerLoop();
    std::vector<std::string> names;
    for (const auto& phase : *loop.subSystemList) names.push_back(phase.type.Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Initialization", "EarlyUpdate", "FixedUpdate", "PreUpdate", "Update",
                                               "PreLateUpdate", "PostLateUpdate"}));
    // Index 4 is the Update phase. The tests that add or remove a step below rely on this
    // position.
    EXPECT_EQ((*loop.subSystemList)[4].type.FullName(), "Platform.Loop.Update");
}

TEST_F(FrameLoopTest, TimeIsFixedWithinAFrameAndScaleZeroStopsScaledTime) {
    RunFrames(3, 0.5);
    EXPECT_EQ(Platform::Time::FrameCount(), 3);
    EXPECT_DOUBLE_EQ(Platform::Time::DeltaTime(), 0.5);
    EXPECT_DOUBLE_EQ(Platform::Time::CurrentTime(), 1.5);
    SetTimeScale(0);
    // The first three frames brought both clocks to 1.5 s. These two add 1.0 s to unscaled and
    // real time, giving 2.5, while scaled time stays at 1.5.
    RunFrames(2, 0.5);
    EXPECT_DOUBLE_EQ(Platform::Time::DeltaTime(), 0.0);
    EXPECT_DOUBLE_EQ(Platform::Time::UnscaledDeltaTime(), 0.5);
    EXPECT_DOUBLE_EQ(Platform::Time::CurrentTime(), 1.5);
    EXPECT_DOUBLE_EQ(Platform::Time::UnscaledTime(), 2.5);
    EXPECT_DOUBLE_EQ(Platform::Time::RealtimeSinceStartup(), 2.5);
}

TEST_F(FrameLoopTest, PhaseQueueRunsWorkAtItsPhaseAndFrame) {
    auto& queue = Engine().Continuations();
    // The last argument can hold work back. Queued before any frame has run, the EarlyUpdate
    // callback with 2 lets frame 1 pass and runs in frame 2; those with 0 run when their phase
    // next comes round. Within frame 1 the phase decides the order, so PreLateUpdate logs before
    // EndOfFrame.
    queue.Schedule(Phase::PreLateUpdate, [] { trace->push_back("late f" + std::to_string(Platform::Time::FrameCount())); }, 0);
    queue.Schedule(Phase::EarlyUpdate, [] { trace->push_back("early f" + std::to_string(Platform::Time::FrameCount())); }, 2);
    queue.Schedule(Phase::EndOfFrame, [] { trace->push_back("end f" + std::to_string(Platform::Time::FrameCount())); }, 0);
    RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"late f1", "end f1", "early f2"}));
}

TEST_F(FrameLoopTest, WorkQueuedDuringItsOwnPhaseWaitsForTheNextRun) {
    auto& queue = Engine().Continuations();
    // The inner Schedule happens while the queue is running its Update work. The new callback
    // waits for frame 2 instead of joining the current run, so work that requeues itself cannot
    // keep one frame going for ever.
    queue.Schedule(Phase::Update, [&queue] {
        trace->push_back("first f" + std::to_string(Platform::Time::FrameCount()));
        queue.Schedule(Phase::Update, [] { trace->push_back("again f" + std::to_string(Platform::Time::FrameCount())); }, 0);
    }, 0);
    RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first f1", "again f2"}));
}

TEST_F(FrameLoopTest, ThrowingWorkKeepsTheRestQueued) {
    auto& queue = Engine().Continuations();
    // The exception does not leave RunFrames, and the failed callback is not kept: if it stayed at
    // the front of the queue it would stop the second run too, and "after" would never be logged.
    queue.Schedule(Phase::Update, [] { throw std::runtime_error("boom"); }, 0);
    queue.Schedule(Phase::Update, [] { trace->push_back("after"); }, 0);
    RunFrames(1);  // the step reports the failure; what was behind it runs at the next run
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"after"}));
}

// The frame number in the entry lets a test tell not only that the step ran but in which frames.
void StepA() { trace->push_back("A f" + std::to_string(Platform::Time::FrameCount())); }

TEST_F(FrameLoopTest, LoopChangedDuringAFrameAppliesFromTheNextFrame) {
    // EarlyUpdate comes before Update, so frame 1 has not yet reached its Update steps when the
    // new loop is set. The added step still waits for frame 2, because a frame keeps to the steps
    // it began with.
    Engine().Continuations().Schedule(Phase::EarlyUpdate, [] {
        PlayerLoopSystem loop = Platform::PlayerLoop::GetCurrentPlayerLoop();
        PlayerLoopSystem step;
        step.updateDelegate = &StepA;
        (*loop.subSystemList)[4].subSystemList->push_back(step);
        // The current loop is read, extended and set again as a whole, so the steps it already had
        // stay in it.
        Platform::PlayerLoop::SetPlayerLoop(loop);
    }, 0);
    RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"A f2"}));
}

// A step taken out during a frame may call an object that is gone (a level's input destroyed with
// its session): it does not run again in that frame, though the frame's snapshot still holds it.
TEST_F(FrameLoopTest, AStepTakenOutDuringAFrameDoesNotRunLaterInIt) {
    PlayerLoopSystem loop = Platform::PlayerLoop::GetCurrentPlayerLoop();
    PlayerLoopSystem step;
    step.updateDelegate = &StepA;
    (*loop.subSystemList)[4].subSystemList->push_back(step);
    Platform::PlayerLoop::SetPlayerLoop(loop);
    // Frame 1 logs the step once. This shows that it was really in the loop, so its silence
    // afterwards comes from the removal.
    RunFrames(1);
    // The step was pushed last, so pop_back takes out that one. The removal is made early in frame
    // 2 and already holds for that frame's Update, unlike an addition, which waits a frame.
    Engine().Continuations().Schedule(Phase::EarlyUpdate, [] {
        PlayerLoopSystem without = Platform::PlayerLoop::GetCurrentPlayerLoop();
        (*without.subSystemList)[4].subSystemList->pop_back();
        Platform::PlayerLoop::SetPlayerLoop(without);
    }, 0);
    RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"A f1"}));
}

TEST_F(FrameLoopTest, FixedUpdateRunsOncePerDueFixedStep) {
    struct Counter : Platform::Component {
        // Points at a counter in the test body, so the test can reset and read it without reaching
        // into the component.
        int* count;
        explicit Counter(int* c) : count(c) {}
        void FixedUpdate() override { ++*count; }
    };
    int count = 0;
    Platform::GameObject::Create("F")->AddComponent<Counter>(&count);
    RunFrames(1, 0.05);  // Start runs in Update, after this frame's fixed steps
    count = 0;
    // After the first frame game time is 0.05 s, so the steps up to 0.04 are behind it. This frame
    // reaches 0.10 and owes three more, the one falling exactly on 0.10 included.
    RunFrames(1, 0.05);  // 0.1 s of game time: steps at 0.06, 0.08, 0.10
    EXPECT_EQ(count, 3);
    // At scale 0 game time stands still, so no further fixed step falls due however many frames
    // pass.
    SetTimeScale(0);
    RunFrames(5, 0.05);
    EXPECT_EQ(count, 3);
}

TEST_F(FrameLoopTest, EntryPointsRunInTheirPhases) {
    using Platform::EntryPointRegistry;
    using Platform::RuntimeInitializeLoadType;
    // The registry is static and outlives the test. It is emptied first so that only these entries
    // run, and again after Start so that they do not run in a later test.
    EntryPointRegistry::Clear();
    // The three logging entries are registered in the reverse of the order they must run in, so
    // the log shows that the load type decides. The one that throws neither stops the others nor
    // makes Start fail.
    EntryPointRegistry::Register(RuntimeInitializeLoadType::AfterSceneLoad, "after", [] { trace->push_back("after"); });
    EntryPointRegistry::Register(RuntimeInitializeLoadType::BeforeSceneLoad, "before", [] { trace->push_back("before"); });
    EntryPointRegistry::Register(RuntimeInitializeLoadType::BeforeSplashScreen, "splash", [] { trace->push_back("splash"); });
    EntryPointRegistry::Register(RuntimeInitializeLoadType::AfterAssembliesLoaded, "assemblies",
                                 [] { throw std::runtime_error("broken entry point"); });
    Engine().Start();
    EntryPointRegistry::Clear();
    EXPECT_EQ(log, (std::vector<std::string>{"splash", "before", "after"}));
}

}  // namespace

namespace {

TEST_F(FrameLoopTest, ObjectsMadeBeforeTheFirstSceneLoadsBelongToIt) {
    using Platform::EntryPointRegistry;
    using Platform::RuntimeInitializeLoadType;
    EntryPointRegistry::Clear();
    EntryPointRegistry::Register(RuntimeInitializeLoadType::BeforeSceneLoad, "early object",
                                 [] { Platform::GameObject::Create("Early"); });
    std::vector<std::string> loaded;
    Platform::SceneManager::Current().SceneLoaded.Add([&](Platform::Scene& s) { loaded.push_back(s.Name()); });
    // "Early" is created before Home has loaded, yet it must be among the active scene's roots
    // afterwards, and SceneLoaded must have fired once, for Home.
    Engine().Start("Home");
    EntryPointRegistry::Clear();
    RunFrames(1);
    auto roots = Platform::SceneManager::Current().ActiveScene().RootGameObjects();
    // Stops the test when the list is empty, so that roots[0] below exists.
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->Name(), "Early");
    EXPECT_EQ(loaded, (std::vector<std::string>{"Home"}));
}

}  // namespace
