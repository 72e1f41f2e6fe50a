// The rewarded controller over the simulated mediation (its show steps, the reward and the close
// in either order with a second of grace, one answer per show) and the rewarded-inter choice.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/vendors/VendorSettings.h"
#include "platform/vendors/ads/AdsVendor.h"
#include "sdk/admin/RemoteConfigPanel.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/Log.h"
#include "sdk/core/LogLevel.h"
#include "sdk/core/UserData.h"
#include "sdk/gamedata/AnalyticsTest.h"
#include "sdk/gamedata/ScreenName.h"
#include "sdk/monetization/Ads.h"
#include "sdk/monetization/internal/RewardedInterController.h"
#include "sdk/monetization/internal/AmazonInterpreterPlaceholder.h"
#include "sdk/monetization/max/MaxRewardedController.h"
#include "sdk/monetization/max/MaxInterpreterAndroid.h"

namespace SdkTests {
namespace {

using Platform::Vendors::AdsVendor;
using Platform::Vendors::VendorSettings;
using Velmo::Ostrel::ScreenName;
using Velmo::Ostrel::Admin::SuperUser;
using Velmo::Ostrel::Core::AppPauseTracker;
using Velmo::Ostrel::Core::UserData;
using Velmo::Ostrel::Monetization::AdAttemptResult;
using Velmo::Ostrel::Monetization::Ads;
using Velmo::Ostrel::Monetization::AdType;
using Velmo::Ostrel::Monetization::RewardedAttemptResult;
using Velmo::Ostrel::Monetization::Internal::RewardedInterController;
using Velmo::Ostrel::Monetization::Internal::Max::MaxRewardedController;

// Plays rewarded shows against the simulated ads vendor by stepping frames of a tenth of a second,
// then compares the answers the caller got with the analytics events and the SDK's global ad
// state. The fixture loads one ad before each test, so a Show can start at once. Answers are kept
// as text in order of arrival, so one comparison checks their number, order and codes. Frame
// counts stand for times and depend on the ad's length, the grace second and the next load. The
// last test works on the RewardedInterController singleton and the Ads facade instead of the
// fixture's controller.
constexpr double Frame = 0.1;

class RewardedControllerTest : public AnalyticsTest {
protected:
    // Analytics starts first so that the controller's load events are recorded too. The vendor is
    // initialized a frame ahead of the controller, and the six frames (0.6 s) after Initialize let
    // the first ad load; without them a Show would find no ad.
    void SetUp() override {
        AnalyticsTest::SetUp();
        StartAnalytics();
        AdsVendor::Instance().Initialize(nullptr);
        RunFrames(1, Frame);
        controller = std::make_unique<MaxRewardedController>(
            std::make_shared<Velmo::Ostrel::Monetization::Internal::Max::MaxInterpreterAndroid>(),
            std::make_shared<Velmo::Ostrel::Monetization::Internal::AmazonInterpreterPlaceholder>());
        controller->Initialize();
        RunFrames(6, Frame);
    }
    // Releases the controller while the base fixture is still up; left to the destructor, it would
    // outlive AnalyticsTest::TearDown.
    void TearDown() override {
        controller.reset();
        AnalyticsTest::TearDown();
    }
    // Makes a callback that appends the name and the numeric code, so a Success for "a" becomes "a
    // 1". It captures the fixture, which must outlive any answer still pending.
    MaxRewardedController::Callback Record(const std::string& name = "show") {
        return {"Record", [this, name](RewardedAttemptResult result) {
                    results.push_back(name + " " + std::to_string(static_cast<int>(result)));
                }};
    }
    std::vector<int> AttemptStatuses() const {
        std::vector<int> statuses;
        for (const json& event : Events("Rewarded_Attempt")) statuses.push_back(event["status"]);
        return statuses;
    }

    std::unique_ptr<MaxRewardedController> controller;
    std::vector<std::string> results;
};

TEST_F(RewardedControllerTest, AWatchedAdIsAnsweredSuccessOnceWithItsImpressionAndRevenue) {
    UserData::SetNoAds();
    controller->Show(ScreenName::Game, "hint", Record());
    // The pause is set inside Show, before any frame runs.
    EXPECT_TRUE(AppPauseTracker::IsPaused());
    RunFrames(8, Frame);
    EXPECT_EQ(results, (std::vector<std::string>{"show 1"})) << "no-ads does not gate rewarded ads";
    EXPECT_FALSE(AppPauseTracker::IsPaused());
    EXPECT_EQ(AttemptStatuses(), (std::vector<int>{1}));
    EXPECT_EQ(Events("Rewarded_Impression").size(), 1u);
    EXPECT_EQ(Events("Rewarded_Loaded").size(), 1u);
    EXPECT_EQ(SuperUser::RewardedStats.ImpressionCount, 1);
    EXPECT_EQ(Ads::LastShownFullscreenAdType, AdType::Rewarded);
    // One more second outlasts the grace period, so a second answer for the same show would have
    // arrived by now.
    RunFrames(10, Frame);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(Events("Rewarded_Loaded").size(), 2u) << "the next ad was requested at the close";
}

TEST_F(RewardedControllerTest, ACloseWithoutARewardIsAbortedASecondLaterAndALateRewardWithinItGrants) {
    VendorSettings::ChooseOutcome("ads", "aborted");
    controller->Show(ScreenName::Game, "a", Record("a"));
    // The simulated ad closes about 0.5 s after the show, so at 1.0 s the abort is still half a
    // second away.
    RunFrames(10, Frame);
    EXPECT_TRUE(results.empty()) << "closed half a second ago";
    controller->OnRewardedVideoReceivedReward();
    EXPECT_EQ(results, (std::vector<std::string>{"a 1"}));

    // Lets a's old abort deadline, about 1.5 s after its show, go by and the next ad load. If the
    // reward had not ended the wait, an "a -1" would turn up in the results below.
    RunFrames(10, Frame);
    controller->Show(ScreenName::Game, "b", Record("b"));
    RunFrames(20, Frame);
    EXPECT_EQ(results, (std::vector<std::string>{"a 1", "b -1"}));
    // Events are not one per answer: a rewarded show leaves a single 1, as in the first test,
    // while the aborted show adds a -1 of its own.
    EXPECT_EQ(AttemptStatuses(), (std::vector<int>{1, 1, -1}));
}

// A show while an earlier one waits for its abort answers the earlier one first, and a reward
// that came after an abort never grants the next show.
TEST_F(RewardedControllerTest, EveryShowIsAnsweredAndALateRewardGrantsNothingLater) {
    VendorSettings::ChooseOutcome("ads", "aborted");
    controller->Show(ScreenName::Game, "a", Record("a"));
    RunFrames(8, Frame);
    EXPECT_TRUE(results.empty()) << "closed, waiting for the reward";
    // Brings the time to 1.4 s after the show: long enough for the next ad to load, yet short of
    // the abort at about 1.5 s. With more frames the timeout, not the second Show, would answer
    // "a".
    RunFrames(6, Frame);
    controller->Show(ScreenName::Game, "b", Record("b"));
    EXPECT_EQ(results, (std::vector<std::string>{"a -1"}));
    RunFrames(20, Frame);
    EXPECT_EQ(results, (std::vector<std::string>{"a -1", "b -1"}));

    // No show is waiting now, so this reward must be dropped. If it were remembered, the aborted
    // show below would end as "c 1".
    controller->OnRewardedVideoReceivedReward();
    RunFrames(10, Frame);
    controller->Show(ScreenName::Game, "c", Record("c"));
    RunFrames(20, Frame);
    EXPECT_EQ(results, (std::vector<std::string>{"a -1", "b -1", "c -1"}));
}

TEST_F(RewardedControllerTest, RefusalsAnswerAtOnceWithTheirCode) {
    controller->Deactivate();
    controller->Show(ScreenName::Game, "a", Record());
    controller->Activate();
    // Activation needs the same 0.6 s as in SetUp before an ad is ready again.
    RunFrames(6, Frame);
    Engine().SetReachable(false);
    controller->Show(ScreenName::Game, "a", Record());
    Engine().SetReachable(true);
    // The loaded ad plays; the load after it finds nothing.
    VendorSettings::ChooseOutcome("ads", "no-fill");
    controller->Show(ScreenName::Game, "a", Record());
    RunFrames(10, Frame);
    // No frame runs after this call, so the -99 must come from inside Show.
    controller->Show(ScreenName::Game, "a", Record());
    EXPECT_EQ(results, (std::vector<std::string>{"show -100", "show -931", "show 1", "show -99"}))
        << "a fill was seen, so no first-request code";
}

TEST_F(RewardedControllerTest, RewardedInterPicksTheInterstitialOnlyWhenItsEcpmWins) {
    std::vector<int> early;
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Suppress);
    // Runs before EarlyInit on purpose, while the slot has no controllers. The callback writes to
    // a local by reference, which works because the answer comes within the call.
    RewardedInterController::Instance().Show(ScreenName::Game, "r",
                                             {"E", [&](RewardedAttemptResult r) { early.push_back(int(r)); }});
    EXPECT_EQ(early, (std::vector<int>{-100})) << "no controller yet: still one answer";
    Ads::EarlyInit();
    RewardedInterController& slot = RewardedInterController::Instance();
    EXPECT_EQ(slot.InterCoefficient(), 999);
    // Remote values are strings. The new one is seen through the instance fetched after
    // ResetForTests, so the lines below call Instance() again instead of using slot.
    Velmo::Ostrel::Admin::RemoteConfigPanel::ModifiedParametersDict["OST_rewardedinter_coefficient"] = "1";
    RewardedInterController::ResetForTests();
    EXPECT_EQ(RewardedInterController::Instance().InterCoefficient(), 1);
    EXPECT_EQ(Ads::RewardedInter(), &RewardedInterController::Instance());
    // The placeholders of the early start have no ad: a tie of zeros goes to the rewarded ad.
    EXPECT_EQ(RewardedInterController::Instance().NextAdType(), AdType::Rewarded);
    std::vector<int> answers;
    RewardedInterController::Instance().Show(ScreenName::Game, "r",
                                             {"R", [&](RewardedAttemptResult r) { answers.push_back(int(r)); }});
    EXPECT_EQ(answers, (std::vector<int>{-100}));
    // The type is recorded even though this show was refused with -100.
    EXPECT_EQ(Ads::LastShownFullscreenAdType, AdType::RewardedInter);
}

}  // namespace
}  // namespace SdkTests
