#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/SdkTest.h"
#include "platform/app/Engine.h"
#include "platform/vendors/VendorSettings.h"
#include "sdk/cloud/UserDataSynchronizer.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/Log.h"
#include "sdk/core/UserIdentification.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/privacy/TCFManager.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Core::UserIdentification;
using Velmo::Ostrel::Core::Internal::Initializer;
using Velmo::Ostrel::GameData::RemoteConfigManager;
using Velmo::Ostrel::Tools::Cloud::UserDataSynchronizer;
using Velmo::Ostrel::Tools::Internal::Action;

// Frames of a quarter second: the counted time is exact, so each exit falls on a known frame.
constexpr double Frame = 0.25;

// The loader on its own: a device where no consent form is asked, whose TCF platform has
// loaded, so privacy does not hold it.
template <typename Base>
class WithoutConsentForm : public Base {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = Base::MakeOptions();
        options.device.region = "US";
        return options;
    }
    void SetUp() override {
        Base::SetUp();
        // The hold reads the pause tracker's causes, as the early phase starts it.
        Velmo::Ostrel::Core::AppPauseTracker::Init();
        Velmo::Ostrel::Privacy::TCFManager::LoadCMP();
    }
};

class LoaderHoldTest : public WithoutConsentForm<SdkTest> {
protected:
    // Runs frames until the hold ends; the frame it ended on (counted from 1), or none.
    std::optional<int> FramesUntilTheHoldEnds(int limit = 100) {
        for (int frame = 1; frame <= limit; ++frame) {
            RunFrames(1, Frame);
            if (!Initializer::LoaderHoldRequired()) return frame;
        }
        return std::nullopt;
    }
};

// The first frame's test waits for the first consent request; it ends at once, and the wait is
// seen on frame 2, whose test counts frame 1's time only. From frame 3 on the count is 0.25 s a
// frame: the budget of 6 s is exceeded on frame 25, the offline second on frame 5.
// Each case runs in a process of its own: the hold ends once per process.
class LoaderHoldExitTest : public LoaderHoldTest, public ::testing::WithParamInterface<int> {};

struct ExitCase {
    const char* name;
    std::optional<bool> fetchStatus;
    bool identityRequesting;
    bool cloudRequesting;
    bool offline;
    float budget;
    int endFrame;
};
constexpr ExitCase exitCases[] = {
    {"NoFetchResultWaitsForTheBudget", std::nullopt, false, false, false, 6, 25},
    {"ALargerBudgetWaitsLonger", std::nullopt, false, false, false, 8, 33},
    {"ASuccessfulFetch", true, false, false, false, 6, 2},
    {"AFailedFetchCountsAsAResult", false, false, false, false, 6, 2},
    {"AnIdentityRequestKeepsItToTheBudget", true, true, false, false, 6, 25},
    {"ACloudRequestKeepsItToTheBudget", true, false, true, false, 6, 25},
    {"OfflineEndsAfterOneSecond", std::nullopt, false, false, true, 6, 5},
    {"OfflineWhateverElseHolds", true, true, true, true, 6, 5},
};

TEST_P(LoaderHoldExitTest, EndsOnItsFrame) {
    const ExitCase& c = exitCases[GetParam()];
    if (c.offline) Engine().SetReachable(false);
    RemoteConfigManager::Instance().SetFetchStatus(c.fetchStatus);
    UserIdentification::SetIsRequesting(c.identityRequesting);
    UserDataSynchronizer::SetIsRequesting(c.cloudRequesting);
    Initializer::SetMaxInitialWaitTime(c.budget);
    Initializer::StartLoadingProcess();
    EXPECT_EQ(FramesUntilTheHoldEnds(), c.endFrame);
}

INSTANTIATE_TEST_SUITE_P(Exits, LoaderHoldExitTest, ::testing::Range(0, static_cast<int>(std::size(exitCases))),
                         [](const ::testing::TestParamInfo<int>& info) { return exitCases[info.param].name; });

TEST_F(LoaderHoldTest, PausedTimeIsNotCounted) {
    // No ad to greet the return from the background: the hold counts the pause alone.
    Platform::Vendors::VendorSettings::ChooseOutcome("ads", "no-fill");
    Initializer::StartLoadingProcess();
    RunFrames(8, Frame);  // 2 s counted
    Engine().SetPause(true);
    RunFrames(40, Frame);  // 10 s paused
    EXPECT_TRUE(Initializer::LoaderHoldRequired());
    EXPECT_FLOAT_EQ(Initializer::LoadingTime(), 2.0f);
    Engine().SetPause(false);
    // The frame of the resume still counts as paused; the first unpaused one counts its own
    // quarter second only.
    EXPECT_EQ(FramesUntilTheHoldEnds(), 18);
    EXPECT_FLOAT_EQ(Initializer::LoadingTime(), 6.25f);
}

TEST_F(LoaderHoldTest, AnSdkCauseHoldsTheCountToo) {
    Initializer::StartLoadingProcess();
    RunFrames(4, Frame);
    const float counted = Initializer::LoadingTime();
    Velmo::Ostrel::Core::AppPauseTracker::NotifyPause(Velmo::Ostrel::Core::PauseReason::Interstitial);
    RunFrames(40, Frame);
    EXPECT_TRUE(Initializer::LoaderHoldRequired());
    EXPECT_FLOAT_EQ(Initializer::LoadingTime(), counted);
    Velmo::Ostrel::Core::AppPauseTracker::NotifyResume(Velmo::Ostrel::Core::PauseReason::Interstitial);
    RunFrames(1, Frame);
    EXPECT_FLOAT_EQ(Initializer::LoadingTime(), counted + 0.25f);
}

TEST_F(LoaderHoldTest, StartsOnce) {
    Initializer::StartLoadingProcess();
    Initializer::StartLoadingProcess();
    // A second task would count twice as fast.
    EXPECT_EQ(FramesUntilTheHoldEnds(), 25);
}

TEST_F(LoaderHoldTest, ListenersRunInOrderWhileTheHoldIsStillOnAndLateOnesRunAtOnce) {
    std::vector<std::string> calls;
    auto listener = [&](std::string name) {
        return Action(name, [&calls, name] {
            calls.push_back(name + (Initializer::LoaderHoldRequired() ? " during the hold" : " after it"));
        });
    };
    Initializer::AddLoaderHoldCompletedListener(listener("first"));
    const Action removed = listener("removed");
    Initializer::AddLoaderHoldCompletedListener(removed);
    Initializer::AddLoaderHoldCompletedListener(listener("second"));
    Initializer::RemoveLoaderHoldCompletedListener(removed);
    Initializer::AddLoaderHoldCompletedListener(Action());  // none: ignored
    RemoteConfigManager::Instance().SetFetchStatus(true);
    Initializer::StartLoadingProcess();
    ASSERT_EQ(FramesUntilTheHoldEnds(), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first during the hold", "second during the hold"}));

    Initializer::AddLoaderHoldCompletedListener(listener("late"));
    EXPECT_EQ(calls.back(), "late after it") << "inside the add";
    Initializer::AddLoaderHoldCompletedListener(Action());  // none after the hold: ignored too
    RunFrames(3, Frame);
    EXPECT_EQ(calls.size(), 3u) << "each listener runs once";
}

TEST_F(LoaderHoldTest, AListenerAddedByAnotherWhileTheyRunIsCalledToo) {
    bool added = false;
    Initializer::AddLoaderHoldCompletedListener(
        Action("Adds", [&] { Initializer::AddLoaderHoldCompletedListener(Action("Added", [&] { added = true; })); }));
    RemoteConfigManager::Instance().SetFetchStatus(true);
    Initializer::StartLoadingProcess();
    ASSERT_EQ(FramesUntilTheHoldEnds(), 2);
    EXPECT_TRUE(added);
}

TEST_F(LoaderHoldTest, AThrowingListenerIsReportedAndTheOthersStillRunInARelease) {
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Error);
    bool after = false;
    Initializer::AddLoaderHoldCompletedListener(Action("LockUserData", [] { throw std::runtime_error("locked"); }));
    Initializer::AddLoaderHoldCompletedListener(Action("After", [&] { after = true; }));
    RemoteConfigManager::Instance().SetFetchStatus(true);
    Initializer::StartLoadingProcess();
    EXPECT_EQ(FramesUntilTheHoldEnds(), 2);
    EXPECT_TRUE(after);
    EXPECT_EQ(console.WithFirstLine("OSTREL/EXEC: LockUserData method is broken.").size(), 1u);
}

// Without the late phase's start the hold would stay on for good when the privacy part never
// started it (its start-up failed).
TEST_F(LoaderHoldTest, TheLatePhaseStartsTheHoldWhenThePrivacyPartDidNot) {
    Initializer::SplashInitializeSystems();
    Initializer::LateInitializeSystems();
    EXPECT_EQ(FramesUntilTheHoldEnds(), 25);
}

class DevelopmentLoaderHoldTest : public WithoutConsentForm<DevelopmentSdkTest> {};

// A development build rethrows a listener's failure, which ends the task; the hold must end anyway.
TEST_F(DevelopmentLoaderHoldTest, AThrowingListenerStillEndsTheHoldAndReachesTheConsole) {
    Initializer::SplashInitializeSystems();
    Initializer::AddLoaderHoldCompletedListener(Action("Broken", [] { throw std::runtime_error("in development"); }));
    RemoteConfigManager::Instance().SetFetchStatus(true);
    Initializer::StartLoadingProcess();
    RunFrames(2, Frame);
    EXPECT_FALSE(Initializer::LoaderHoldRequired());
    EXPECT_EQ(console.WithFirstLine("OSTREL/EXEC: Broken method is broken.").size(), 1u);
    auto reported = console.Matching("in development");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].type, Platform::LogType::Exception);
}

}  // namespace
}  // namespace SdkTests
