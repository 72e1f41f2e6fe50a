// The interstitial controller over the simulated mediation: its load cycle, its gate in order,
// the show and its one answer, and the background-return interstitial's early stops.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/vendors/VendorSettings.h"
#include "platform/vendors/ads/AdsVendor.h"
#include "sdk/admin/RemoteConfigPanel.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/UserData.h"
#include "sdk/gamedata/AnalyticsTest.h"
#include "sdk/gamedata/RevenueTracker.h"
#include "sdk/gamedata/ScreenName.h"
#include "sdk/monetization/AdCallbacks.h"
#include "sdk/monetization/Ads.h"
#include "sdk/monetization/FullscreenAdConfig.h"
#include "sdk/monetization/internal/AmazonInterpreterPlaceholder.h"
#include "sdk/monetization/max/MaxInterstitialController.h"
#include "sdk/monetization/max/MaxInterpreterAndroid.h"

namespace SdkTests {
namespace {

using Platform::Vendors::AdsVendor;
using Platform::Vendors::VendorSettings;
using Velmo::Ostrel::ScreenName;
using Velmo::Ostrel::Admin::SuperUser;
using Velmo::Ostrel::Core::AppPauseTracker;
using Velmo::Ostrel::Core::PauseReason;
using Velmo::Ostrel::Core::UserData;
using Velmo::Ostrel::Monetization::AdAttemptResult;
using Velmo::Ostrel::Monetization::AdCallbacks;
using Velmo::Ostrel::Monetization::AdConditionModifier;
using Velmo::Ostrel::Monetization::Ads;
using Velmo::Ostrel::Monetization::AdType;
using Velmo::Ostrel::Monetization::FullscreenAdConfig;
using Velmo::Ostrel::Monetization::Internal::Max::MaxInterstitialController;

// Frames of a tenth of a second.
constexpr double Frame = 0.1;

// Drives a controller against the simulated ads vendor in simulated time: a test makes the
// controller, runs frames so that loads and dismissals can happen, then compares the collected
// answers, events and vendor calls. The two public helpers are there for the functions in the
// gate's case table, which are not members of the fixture and so cannot reach its protected part.
class InterstitialControllerTest : public AnalyticsTest {
public:
    // For the arrangements of the gate's cases.
    void Frames(int count) { RunFrames(count, Frame); }
    void Online(bool online) { Engine().SetReachable(online); }

protected:
    // Analytics is started before the ads vendor because the tests read the events that the ads
    // produce. The vendor then gets one frame of its own before a test can make a controller.
    void SetUp() override {
        AnalyticsTest::SetUp();
        StartAnalytics();
        AdsVendor::Instance().Initialize(nullptr);
        RunFrames(1, Frame);
    }
    // Writes the JSON into a static dictionary and refreshes the parsed configuration from it. The
    // text belongs to no controller, so it stays in force for the next one; that is why the gate's
    // loop sets "{}" again for each case.
    static void InterConfig(const std::string& json) {
        Velmo::Ostrel::Admin::RemoteConfigPanel::ModifiedParametersDict[FullscreenAdConfig::INTER_CONFIG_KEY] = json;
        FullscreenAdConfig::Refresh();
    }
    // A controller, initialized, with its first ad loaded unless the vendor plays otherwise.
    std::unique_ptr<MaxInterstitialController> Make() {
        auto controller = std::make_unique<MaxInterstitialController>(
            std::make_shared<Velmo::Ostrel::Monetization::Internal::Max::MaxInterpreterAndroid>(),
            std::make_shared<Velmo::Ostrel::Monetization::Internal::AmazonInterpreterPlaceholder>());
        controller->Initialize();
        // Six frames are 0.6 simulated seconds, enough for the first request to be answered. A
        // test that counts frames after this call starts counting 0.6 seconds after that request.
        RunFrames(6, Frame);
        return controller;
    }
    // The callback is a name with a function. The function holds a pointer to the fixture, so it
    // must not be called after the test has ended.
    MaxInterstitialController::Callback Record() {
        return {"Record", [this](AdAttemptResult result) { results.push_back(result); }};
    }
    std::vector<std::string> VendorCallNames() const {
        std::vector<std::string> names;
        for (const nlohmann::json& call : VendorCalls("ads"))
            if (call["call"] != "parameter") names.push_back(call["call"]);
        return names;
    }
    // Each comparison adds 0 or 1 to the sum. The total covers the vendor's whole call record so
    // far, so a test that wants the loads of one step compares it with an earlier reading.
    std::size_t Loads() const {
        std::size_t count = 0;
        for (const nlohmann::json& call : VendorCalls("ads")) count += call["call"] == "load";
        return count;
    }

    // Answers in the order they arrive. Comparing the whole vector with a single expected element
    // proves both the result and that there was no second answer.
    std::vector<AdAttemptResult> results;
};

TEST_F(InterstitialControllerTest, ALoadIsRequestedOnceWithItsCeilingAndTellsTheLoadListeners) {
    std::vector<float> loaded;
    AdCallbacks::AddPersistentInterstitialAdLoadListener({"L", [&](float revenue) { loaded.push_back(revenue); }});
    // The revenue is stored negated, so one vector shows which listener was told and in which
    // order: 0.012 comes from the interstitial listener, then -0.012 from the rewarded-inter one.
    AdCallbacks::AddPersistentRewardedInterAdLoadListener({"RI", [&](float revenue) { loaded.push_back(-revenue); }});
    auto controller = Make();
    EXPECT_EQ(Loads(), 1u);
    ASSERT_EQ(Events("Inter_Request").size(), 1u);
    EXPECT_EQ(Events("Inter_Request")[0]["ceiling"], 1000);
    ASSERT_EQ(Events("Inter_Loaded").size(), 1u);
    EXPECT_EQ(loaded, (std::vector<float>{0.012f, -0.012f}));
    EXPECT_TRUE(controller->IsReady());
    // An eCPM is the revenue of a thousand impressions, so the loaded ad's 0.012 gives 0.012 x
    // 1000 = 12.
    EXPECT_DOUBLE_EQ(controller->LoadedAdEcpm(), 12);
    controller->Deactivate();
    EXPECT_FALSE(controller->IsReady());
    EXPECT_EQ(controller->LoadedAdEcpm(), 0);
}

struct GateCase {
    const char* name;
    AdAttemptResult expected;
    // Arranges the case after a controller was made with an ad loaded.
    void (*arrange)(InterstitialControllerTest&, MaxInterstitialController&, AdConditionModifier&);
};

// Each case gets a new controller with an ad loaded, spoils or relaxes one condition and asks the
// gate once. The modifier is also new for each case, so a limit set on it cannot reach the next
// one.
TEST_F(InterstitialControllerTest, TheGateDecidesByTheFirstCheckThatFails) {
    const GateCase cases[] = {
        {"no ads before everything", AdAttemptResult::NoAds,
         [](auto&, MaxInterstitialController& c, AdConditionModifier&) {
             // Two checks would fail here, the purchase of no ads and the missing ad. Expecting
             // NoAds rather than NotReady is what fixes their order.
             UserData::SetNoAds();
             c.Deactivate();
         }},
        {"deactivated", AdAttemptResult::NotReady, [](auto&, MaxInterstitialController& c, auto&) { c.Deactivate(); }},
        {"low level", AdAttemptResult::LowLevel,
         [](auto&, auto&, AdConditionModifier&) { InterConfig(R"({"min_level": 3})"); }},
        {"session cap", AdAttemptResult::SessionLimit,
         [](InterstitialControllerTest& t, MaxInterstitialController& c, AdConditionModifier& m) {
             // One interstitial is played to its end, as eight frames are enough for the
             // dismissal. The session count is then 1 and meets the cap of 1 set afterwards.
             c.Show(Velmo::Ostrel::ScreenName::Game, "end", {}, nullptr);
             t.Frames(8);
             m.MaxAdsPerSession = 1;
         }},
        {"cooldown of the modifier", AdAttemptResult::Cooldown,
         [](auto&, MaxInterstitialController& c, AdConditionModifier& m) {
             // The cooldown starts now and no frame runs before the gate is asked, so the
             // modifier's full 10 seconds are still ahead.
             c.ResetCooldown();
             m.Cooldown = 10;
         }},
        {"level interval", AdAttemptResult::LevelCooldown,
         [](auto&, auto&, AdConditionModifier&) { InterConfig(R"({"level_interval": 2})"); }},
        {"offline with a fill", AdAttemptResult::NoConnectionWithFill,
         [](InterstitialControllerTest& t, auto&, auto&) { t.Online(false); }},
        {"a low eCPM", AdAttemptResult::LowEcpm, [](auto&, auto&, AdConditionModifier& m) { m.MinimumEcpm = 13; }},
        {"an eCPM floor of 0 never refuses", AdAttemptResult::Success,
         [](auto&, auto&, AdConditionModifier& m) { m.MinimumEcpm = 0; }},
        {"a cap of 0 never limits", AdAttemptResult::Success,
         [](auto&, auto&, auto&) { InterConfig(R"({"max_inter_per_session": 0})"); }},
        // Last: the stored progress only rises.
        // Progress 25: 60 + (25 / 10) x -10 = 40 seconds, so 30 seconds later it still holds.
        {"cooldown scaled by level", AdAttemptResult::Cooldown,
         [](InterstitialControllerTest& t, MaxInterstitialController& c, auto&) {
             InterConfig(R"({"default": 60, "change": -10, "every_x_levels": 10, "minimum": 30})");
             UserData::SetProgress(25);
             c.ResetCooldown();
             // 300 frames of 0.1 are the 30 seconds. The division is a whole one, 25 / 10 = 2, and
             // the resulting 40 lies above the configured minimum of 30, so the minimum does not
             // replace it.
             t.Frames(300);
         }},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // No ads, progress, connection and configuration live outside the controller and are put
        // back before Make, so that its first load already runs under normal conditions. The
        // progress cannot be lowered once it has risen, so a case that raises it has to stay at
        // the end of the table.
        UserData::RevokeNoAds();
        UserData::SetProgress(0);
        Engine().SetReachable(true);
        InterConfig("{}");
        auto controller = Make();
        AdConditionModifier modifier;
        c.arrange(*this, *controller, modifier);
        EXPECT_EQ(controller->CanShow(&modifier), c.expected);
        // The controller is destroyed before the shared callbacks are cleared, so the next case
        // begins with neither the old controller nor its listeners.
        controller.reset();
        Velmo::Ostrel::Monetization::AdCallbacks::ResetForTests();
    }
}

TEST_F(InterstitialControllerTest, WithoutAFillTheFirstRequestAndLaterOnesAreTold) {
    VendorSettings::ChooseOutcome("ads", "no-fill");
    auto controller = Make();
    EXPECT_EQ(controller->CanShow(nullptr), AdAttemptResult::NoFillFirstRequest);
    // The same controller still has no ad. Only the connection changes, and the missing connection
    // is then named before the missing fill.
    Engine().SetReachable(false);
    EXPECT_EQ(controller->CanShow(nullptr), AdAttemptResult::NoConnection);
}

TEST_F(InterstitialControllerTest, AShownAdIsAnsweredOnceAtItsDismissalAndLoadsTheNext) {
    std::vector<std::string> order;
    // The listener and the show's callback write into one vector, which lets the test check that
    // the callback is answered before the dismissal listeners are told.
    AdCallbacks::AddPersistentInterstitialAdDismissedListener({"D", [&] { order.push_back("dismissed"); }});
    auto controller = Make();
    controller->Show(ScreenName::Game, "level_end",
                     {"C", [&](AdAttemptResult result) {
                          results.push_back(result);
                          order.push_back("callback");
                      }},
                     nullptr);
    // No frame has run since Show, so the pause must begin inside the call itself, while the
    // answer is still open.
    EXPECT_TRUE(AppPauseTracker::IsPaused()) << "the ad covers the game";
    EXPECT_TRUE(results.empty());
    RunFrames(8, Frame);
    EXPECT_EQ(results, (std::vector<AdAttemptResult>{AdAttemptResult::Success}));
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "dismissed"}));
    EXPECT_FALSE(AppPauseTracker::IsPaused());
    EXPECT_EQ(controller->SessionInterCount(), 1);
    EXPECT_EQ(SuperUser::InterStats.ImpressionCount, 1);
    EXPECT_EQ(Ads::LastShownFullscreenAdType, AdType::Inter);
    ASSERT_EQ(Events("Inter_Attempt").size(), 1u);
    EXPECT_EQ(Events("Inter_Attempt")[0]["status"], 1);
    ASSERT_EQ(Events("Inter_Impression").size(), 1u);
    EXPECT_EQ(Events("Inter_Impression")[0]["screen"], "Game");
    EXPECT_FLOAT_EQ(Velmo::Ostrel::GameData::RevenueTracker::GetTotalRevenue(), 0.012f);
    EXPECT_EQ(Loads(), 2u) << "the next ad is requested at the dismissal";
    // The ad requested at the dismissal needs frames to load; without them the gate would have no
    // ad to offer.
    RunFrames(6, Frame);
    EXPECT_EQ(controller->CanShow(nullptr), AdAttemptResult::Success) << "no cooldown configured";
}

// A refusal reaches the callback through SafeInvoke: a throwing game callback is reported and
// does not escape Show, so the engine's adapter never answers twice.
TEST_F(InterstitialControllerTest, ARefusalAnswersAtOnceAndAThrowingCallbackStaysInside) {
    // Error lines have to be let through, because the check below looks for the line that reports
    // the broken callback.
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Error);
    VendorSettings::ChooseOutcome("ads", "no-fill");
    auto controller = Make();
    // Read after Make and before Show, so the difference at the end counts only the load that the
    // refused show asks for.
    const std::size_t loads = Loads();
    EXPECT_NO_THROW(controller->Show(ScreenName::Game, "end", {"Thrower", [&](AdAttemptResult result) {
                                                                    results.push_back(result);
                                                                    // The result is stored before the throw, so the
                                                                    // answer can be checked even though the callback
                                                                    // fails.
                                                                    throw std::runtime_error("game fault");
                                                                }},
                                     nullptr));
    EXPECT_EQ(results, (std::vector<AdAttemptResult>{AdAttemptResult::NoFillFirstRequest}));
    EXPECT_EQ(console.WithFirstLine("OSTREL/EXEC: Thrower method is broken.").size(), 1u);
    EXPECT_EQ(SuperUser::InterStats.NoFillCount, 1);
    EXPECT_EQ(Loads(), loads + 1) << "a show without a fill asks for one";
}

TEST_F(InterstitialControllerTest, FailedLoadsRetryWithAGrowingBackOff) {
    VendorSettings::ChooseOutcome("ads", "no-fill");
    auto controller = Make();
    std::vector<int> loadsAt;
    std::size_t seen = Loads();
    // Counts tenths of a second from the end of Make, which is six frames after the first request.
    // That request fails at frame 1 and is repeated 70 frames later, at frame 71, which is 71 - 6
    // = 65 here. The repeat fails at 72, and 90 frames more give 162 - 6 = 156. Frames run one at
    // a time so that each new load gets its exact tenth.
    for (int tenth = 1; tenth <= 600; ++tenth) {
        RunFrames(1, Frame);
        if (Loads() != seen) {
            seen = Loads();
            loadsAt.push_back(tenth);
        }
    }
    // 7, 9, 13 and 21 seconds after each failure (which comes a frame after its request).
    EXPECT_EQ(loadsAt, (std::vector<int>{65, 156, 287, 498}));
    EXPECT_EQ(controller->RequestCount(), 5) << "the first failure and the four retries";
}

TEST_F(InterstitialControllerTest, AFailedPlayIsAnsweredWithFailedToPlayAndRequestsAgain) {
    auto controller = Make();
    // Chosen after Make, so the load still succeeds and only the play fails.
    VendorSettings::ChooseOutcome("ads", "failed-to-play");
    controller->Show(ScreenName::Game, "end", Record(), nullptr);
    RunFrames(3, Frame);
    EXPECT_EQ(results, (std::vector<AdAttemptResult>{AdAttemptResult::FailedToPlay}));
    EXPECT_FALSE(AppPauseTracker::IsPaused());
    const auto attempts = Events("Inter_Attempt");
    // The show leaves one attempt event and the failure a second one with a negative status,
    // whereas a successful show leaves a single event with status 1.
    ASSERT_EQ(attempts.size(), 2u);
    EXPECT_EQ(attempts[1]["status"], -80);
    EXPECT_EQ(Loads(), 2u);
}

TEST_F(InterstitialControllerTest, AClosedRewardedAdRestartsTheCooldownWhenConfigured) {
    InterConfig(R"({"reset_cooldown_after_rewarded": true, "default": 60})");
    auto controller = Make();
    // The 60 seconds are configured but no cooldown is running yet, so the first question
    // succeeds. The dismissal below starts it, and with no frame in between the next question is
    // refused.
    EXPECT_EQ(controller->CanShow(nullptr), AdAttemptResult::Success);
    AdCallbacks::RaiseRewardedAdDismissed();
    EXPECT_EQ(controller->CanShow(nullptr), AdAttemptResult::Cooldown);
}

TEST_F(InterstitialControllerTest, ABackgroundReturnSoonAfterAnSdkPauseOffersNothing) {
    auto controller = Make();
    // Pause and resume follow each other without a frame, so the return below comes immediately
    // after the SDK's own pause. It is passed straight to the controller, with false meaning that
    // the app is no longer paused.
    AppPauseTracker::NotifyPause(PauseReason::Purchase);
    AppPauseTracker::NotifyResume(PauseReason::Purchase);
    controller->OnPauseStateChanged(false);
    EXPECT_TRUE(Events("Inter_Attempt").empty());
    EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace SdkTests
