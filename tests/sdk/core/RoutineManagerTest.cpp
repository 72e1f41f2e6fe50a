#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/SdkTest.h"
#include "platform/app/Engine.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "sdk/core/RoutineManager.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Core::RoutineManager;

class RoutineManagerTest : public SdkTest {
protected:
    std::function<void()> NoteFrame() {
        return [this] { frames.push_back(Platform::Time::FrameCount()); };
    }
    std::vector<int> frames;
};

TEST_F(RoutineManagerTest, ItsObjectIsMadeOnFirstUseAndSurvivesSceneLoads) {
    RoutineManager& manager = RoutineManager::Instance();
    EXPECT_EQ(manager.GetGameObject()->Name(), "RoutineManager");
    Engine().Scenes().LoadScene("Next");
    RunFrames(1);
    EXPECT_EQ(&RoutineManager::Instance(), &manager);
}

TEST_F(RoutineManagerTest, FrameDelaysCountFramesAfterTheCall) {
    RunFrames(2);
    RoutineManager::InvokeAfterFrames(NoteFrame(), 3);
    RoutineManager::InvokeAfterFrames(NoteFrame(), 0);
    RoutineManager::InvokeAfterFrames(NoteFrame(), -2);
    EXPECT_EQ(frames, (std::vector<int>{2, 2})) << "0 or fewer frames run inside the call";
    RunFrames(4);
    EXPECT_EQ(frames, (std::vector<int>{2, 2, 5}));
}

TEST_F(RoutineManagerTest, RealtimeDelaysIgnoreTheTimeScaleAndNeverRunInsideTheCall) {
    SetTimeScale(0);
    int withValue = 0;
    RoutineManager::InvokeAfterSecondsRealtime(NoteFrame(), 2.0f);
    RoutineManager::InvokeAfterSecondsRealtime<int>([&](int value) { withValue = value; }, 7, 0.5f);
    RoutineManager::InvokeAfterSecondsRealtime(NoteFrame(), 0.0f);
    EXPECT_TRUE(frames.empty());
    RunFrames(1, 0.5);
    EXPECT_EQ(frames, (std::vector<int>{1}));
    EXPECT_EQ(withValue, 7);
    RunFrames(3, 0.5);
    EXPECT_EQ(frames, (std::vector<int>{1, 4}));
}

TEST_F(RoutineManagerTest, AConnectionDelayWaitsForTheNetwork) {
    RoutineManager::InvokeAfterConnection(NoteFrame());
    EXPECT_TRUE(frames.empty()) << "not inside the call, even online";
    RunFrames(1);
    EXPECT_EQ(frames, (std::vector<int>{1}));
    Engine().SetReachable(false);
    RoutineManager::InvokeAfterConnection(NoteFrame());
    RunFrames(10);
    EXPECT_EQ(frames.size(), 1u);
    Engine().SetReachable(true);
    RunFrames(1);
    EXPECT_EQ(frames, (std::vector<int>{1, 12}));
}

TEST_F(RoutineManagerTest, AStoppedDelayNeverRunsAndAFailingOneEndsOnlyItself) {
    Platform::RoutineHandle stopped = RoutineManager::InvokeAfterFrames(NoteFrame(), 2);
    RoutineManager::InvokeAfterFrames([] { throw std::runtime_error("delayed"); }, 1);
    RoutineManager::InvokeAfterFrames(NoteFrame(), 3);
    RoutineManager::Stop(stopped);
    RunFrames(4);
    EXPECT_EQ(frames, (std::vector<int>{3}));
    EXPECT_EQ(console.Containing("delayed").size(), 1u) << "the engine writes it";
}

Platform::Routine Counting(int* count) {
    for (;;) {
        ++*count;
        co_yield nullptr;
    }
}

TEST_F(RoutineManagerTest, RoutinesStopWhenItsObjectIsDestroyedAndANewOneIsMade) {
    int count = 0;
    RoutineManager::Invoke([&] { return Counting(&count); });
    EXPECT_EQ(count, 1) << "the first step runs inside the call";
    RunFrames(2);
    EXPECT_EQ(count, 3);
    RoutineManager& old = RoutineManager::Instance();
    Platform::DestroyImmediate(old.GetGameObject());
    RunFrames(2);
    EXPECT_EQ(count, 3);
    RoutineManager::InvokeAfterFrames(NoteFrame(), 1);
    RunFrames(1);
    EXPECT_EQ(frames.size(), 1u);
}

}  // namespace
}  // namespace SdkTests
