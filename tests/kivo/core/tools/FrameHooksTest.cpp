/*
 * Runs engine frames and checks the hooks that depend on them: the update event, the frame count
 * copied for worker threads, and the orientation poll. Each hook has to be initialised before it
 * follows the frames. The copied frame count also feeds the prefix of log messages, which the last
 * test reads. Expected values are exact frame numbers, so the number of frames run before a check
 * matters.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/tools/EngineUpdateHandler.h"
#include "kivo/core/tools/OrientationChangeHandler.h"
#include "kivo/core/tools/ThreadSafeEngineTime.h"
#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/loop/LoopPhases.h"
#include "platform/loop/Time.h"
#include "support/PlatformTest.h"

namespace {

using Kivo::Core::Tools::EngineUpdateHandler;
using Kivo::Core::Tools::OrientationChangeHandler;
using Kivo::Core::Tools::ThreadSafeEngineTime;
using Platform::DeviceOrientation;

class FrameHooksTest : public Testing::PlatformTest {};

TEST_F(FrameHooksTest, OnUpdateIsRaisedOncePerFrameInTheUpdatePhase) {
    EngineUpdateHandler::Initialize();
    std::vector<int> frames;
    auto token = EngineUpdateHandler::Add([&] { frames.push_back(Platform::Time::FrameCount()); });
    // Work queued for the pre-late phase of frame 1 runs after the update phase of frame 1.
    Engine().Continuations().Schedule(Platform::Loop::Phase::PreLateUpdate, [&] { frames.push_back(-1); }, 1);
    RunFrames(2);
    EngineUpdateHandler::Remove(token);
    RunFrames(1);
    EXPECT_EQ(frames, (std::vector<int>{1, -1, 2}));
}

TEST_F(FrameHooksTest, FrameCountIsCopiedInEarlyUpdateForWorkers) {
    EXPECT_EQ(ThreadSafeEngineTime::FrameCount(), 0);
    ThreadSafeEngineTime::Initialize();
    // Initialize alone copies nothing; the value changes only once a frame has run.
    EXPECT_EQ(ThreadSafeEngineTime::FrameCount(), 0);
    RunFrames(3);
    // Starts at -1, a value no frame has, so a worker that never stored its result can't pass for
    // one that read 0. The join comes before the check, so the value is final.
    std::atomic<int> seen{-1};
    std::thread worker([&] { seen = ThreadSafeEngineTime::FrameCount(); });
    worker.join();
    EXPECT_EQ(seen.load(), 3);
}

TEST_F(FrameHooksTest, OrientationPollRaisesOnlyOnAChangeToAScreenOrientation) {
    std::vector<DeviceOrientation> changes;
    OrientationChangeHandler::DidChangeOrientation.Add([&](DeviceOrientation o) { changes.push_back(o); });
    std::vector<std::string> console;
    const Platform::SubscriptionToken token = Platform::Application::LogMessageReceivedThreaded.Add(
        [&](std::string_view text, std::string_view, Platform::LogType) { console.emplace_back(text); });

    Platform::Input::SetDeviceOrientation(DeviceOrientation::FaceUp);
    OrientationChangeHandler::Initialize();
    // Drops whatever was logged up to the end of Initialize, so the final comparison covers only
    // the changes made by the frames.
    console.clear();
    RunFrames(1);
    EXPECT_TRUE(changes.empty());

    Platform::Input::SetDeviceOrientation(DeviceOrientation::Portrait);
    RunFrames(1);
    Platform::Input::SetDeviceOrientation(DeviceOrientation::LandscapeLeft);
    // Two frames with the same orientation must raise one change, not two.
    RunFrames(2);
    Platform::Input::SetDeviceOrientation(DeviceOrientation::FaceDown);
    RunFrames(1);
    EXPECT_EQ(changes, (std::vector<DeviceOrientation>{DeviceOrientation::Portrait, DeviceOrientation::LandscapeLeft}));
    Platform::Application::LogMessageReceivedThreaded.Remove(token);
    EXPECT_EQ(console, (std::vector<std::string>{"Orientation changed to: Portrait", "Orientation changed to: LandscapeLeft"}));
    // Lying face down raises no event and logs nothing, but the poll still records it as the
    // current orientation. The last event and this value may therefore differ.
    EXPECT_EQ(OrientationChangeHandler::CurrentOrientation(), DeviceOrientation::FaceDown);
}

TEST_F(FrameHooksTest, OnlyTheFourScreenOrientationsAreValid) {
    const std::pair<DeviceOrientation, bool> cases[] = {
        {DeviceOrientation::Unknown, false},       {DeviceOrientation::Portrait, true},
        {DeviceOrientation::PortraitUpsideDown, true}, {DeviceOrientation::LandscapeLeft, true},
        {DeviceOrientation::LandscapeRight, true}, {DeviceOrientation::FaceUp, false},
        {DeviceOrientation::FaceDown, false},
    };
    for (auto [orientation, valid] : cases)
        EXPECT_EQ(OrientationChangeHandler::IsValidOrientation(orientation), valid) << static_cast<int>(orientation);
}

}  // namespace

namespace {

// Before ThreadSafeEngineTime is initialised the prefix is "#0"; after two frames it is "#2". The
// logger reads the copied number, so the prefix stands still if that hook isn't running.
TEST_F(FrameHooksTest, FrameNumberPrefixReadsTheCopiedFrame) {
    using Kivo::Core::Logging::KivoLogger;
    EXPECT_EQ(KivoLogger::AddTimeFrameNoToMessage("x"), "#0 x");
    ThreadSafeEngineTime::Initialize();
    RunFrames(2);
    EXPECT_EQ(KivoLogger::AddTimeFrameNoToMessage("x"), "#2 x");
}

}  // namespace
