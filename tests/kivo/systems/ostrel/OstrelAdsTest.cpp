/*
 * Checks the adapter that shows ads through the SDK and turns the SDK's answers, its own refusals
 * and thrown exceptions into an AdResult. A test picks the vendor's outcome, starts advertising,
 * shows ads with a recording callback and runs frames, because an ad that plays answers some
 * frames later. The callback results, the error lines, the log and the vendor's recorded calls are
 * then compared. The adapter handles one ad at a time, so many checks turn on IsAdActive: an
 * answer ends that state, and ResetAdState ends it when no answer comes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "OstrelAdapterTest.h"
#include "kivo/systems/ostrel/OstrelAds.h"
#include "platform/vendors/VendorSettings.h"
#include "platform/vendors/ads/AdsVendor.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/monetization/Ads.h"
#include "sdk/monetization/internal/BaseInterstitialController.h"
#include "sdk/monetization/internal/BaseRewardedController.h"

namespace KivoTests {
namespace {

using Kivo::Systems::Ostrel::OstrelAds;
using Kivo::Systems::Ostrel::Helpers::AdAttemptType;
using Kivo::Systems::Ostrel::Helpers::AdResult;
using Kivo::Systems::Ostrel::Helpers::InternalResult;
using nlohmann::json;
using Platform::Vendors::VendorSettings;
using Velmo::Ostrel::Monetization::AdAttemptResult;
using Velmo::Ostrel::Monetization::Ads;
using Velmo::Ostrel::Monetization::RewardedAttemptResult;
using Velmo::Ostrel::Monetization::Internal::BaseInterstitialController;
using Velmo::Ostrel::Monetization::Internal::BaseRewardedController;

// Frames of a tenth of a second: an ad that plays answers on the fifth.
constexpr double Frame = 0.1;

class OstrelAdsTest : public OstrelAdapterTest {
protected:
    // Advertising as after consent: the shipped remote defaults loaded (the banner from level 0),
    // the mediation started and answered, and its first loads answered.
    void StartAds() {
        // The remote defaults have to be loaded before the ads start, since they decide about the
        // banner.
        Velmo::Ostrel::GameData::RemoteConfigManager::EarlyInit();
        Ads::EarlyInit();
        Ads::Init();
        RunFrames(7, Frame);
    }
    // The callback appends to the fixture's results in the order of arrival, so an answer given
    // twice shows up as an extra entry.
    OstrelAds::AdCallback Record() {
        return [this](const AdResult& result) { results.push_back(result); };
    }
    // Returns the console errors that contain the text anywhere, not only at their start.
    std::vector<std::string> ErrorsOf(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& text : console.ErrorTexts())
            if (text.find(prefix) != std::string::npos) found.push_back(text);
        return found;
    }

    OstrelAds ads;
    std::vector<AdResult> results;
};

struct OutcomeCase {
    const char* name;
    // The vendor's outcome; "offline" is the device without a network.
    const char* outcome;
    bool rewarded;
    AdResult expected;
    const char* resultText;
    // Whether an error line is expected. NoConnection and FailedToPlay write one, while no fill
    // and an aborted ad do not. This is independent of shown: FailedToPlay has both, and
    // NoConnection only the error.
    bool failureLine;
    // Whether a show reaches the vendor.
    bool shown;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const OutcomeCase& c, std::ostream* out) { *out << c.name; }

const OutcomeCase outcomeCases[] = {
    {"RewardedSuccess", "success", true, AdResult(RewardedAttemptResult::Success), "Success", false, true},
    {"RewardedAborted", "aborted", true, AdResult(RewardedAttemptResult::Aborted), "Aborted", false, true},
    {"RewardedNoFill", "no-fill", true, AdResult(RewardedAttemptResult::NoFillFirstRequest), "NoFillFirstRequest",
     false, false},
    {"RewardedNoConnection", "offline", true, AdResult(RewardedAttemptResult::NoConnection), "NoConnection", true,
     false},
    {"RewardedFailedToPlay", "failed-to-play", true, AdResult(RewardedAttemptResult::FailedToPlay), "FailedToPlay",
     true, true},
    {"InterSuccess", "success", false, AdResult(AdAttemptResult::Success), "Success", false, true},
    {"InterNoFill", "no-fill", false, AdResult(AdAttemptResult::NoFillFirstRequest), "NoFillFirstRequest", false,
     false},
    {"InterNoConnection", "offline", false, AdResult(AdAttemptResult::NoConnection), "NoConnection", true, false},
    {"InterFailedToPlay", "failed-to-play", false, AdResult(AdAttemptResult::FailedToPlay), "FailedToPlay", true,
     true},
};

class OstrelAdsOutcomeTest : public OstrelAdsTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(OstrelAdsOutcomeTest, TheSdkAnswerComesBackOnceAsAnAdResult) {
    const OutcomeCase& c = GetParam();
    // The network or the outcome is set before StartAds because the first loads already run in
    // there.
    if (std::string(c.outcome) == "offline")
        Engine().SetReachable(false);
    else
        VendorSettings::ChooseOutcome("ads", c.outcome);
    StartAds();
    // The screen names are static and outlive a test. Clearing them means that "Game" at the end
    // can only come from this show.
    BaseInterstitialController::ScreenName.clear();
    BaseRewardedController::ScreenName.clear();
    if (c.rewarded)
        ads.ShowRewarded("LevelEnd", "hint", Record());
    else
        ads.ShowInterstitial("LevelEnd", "level_end", Record());
    // Equal on both sides for both kinds of case: a shown ad has no result yet and is active,
    // while a refused one already has its result and is not active.
    EXPECT_EQ(results.empty(), c.shown) << "a shown ad answers in a later frame, a refusal at once";
    EXPECT_EQ(ads.IsAdActive(), c.shown);
    // Two seconds of frames go well past the fifth frame, on which a playing ad answers, so a
    // second answer would also have time to arrive.
    RunFrames(20, Frame);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], c.expected);
    EXPECT_EQ(results[0].IsSuccess(), std::string(c.resultText) == "Success");
    EXPECT_EQ(results[0].GetResultString(), c.resultText);
    EXPECT_FALSE(ads.IsAdActive());

    const std::string kind = c.rewarded ? "Rewarded" : "Interstitial";
    const std::vector<std::string> lines = DomainLines("OstrelAds");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), kind + " Result: " + c.resultText), 1);
    // The two texts name the kind differently. InterFailedToPlay expects "Interstitial Result:
    // FailedToPlay" in the log and "Inter Failed: FailedToPlay" as the error.
    const std::string failure = (c.rewarded ? "Rewarded Failed: " : "Inter Failed: ") + std::string(c.resultText);
    EXPECT_EQ(ErrorsOf(failure).size(), c.failureLine ? 1u : 0u);

    const std::vector<json> calls = VendorCalls("ads");
    const auto show = std::find_if(calls.begin(), calls.end(), [](const json& call) { return call["call"] == "show"; });
    ASSERT_EQ(show != calls.end(), c.shown);
    // A refused ad has no show call, so the iterator is at the end and must not be dereferenced
    // below.
    if (!c.shown) return;
    EXPECT_EQ((*show)["format"], c.rewarded ? "rewarded" : "interstitial");
    // The SDK's fixed screen, not the game's text, names the show.
    EXPECT_EQ(c.rewarded ? BaseRewardedController::ScreenName : BaseInterstitialController::ScreenName, "Game");
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Outcomes, OstrelAdsOutcomeTest, ::testing::ValuesIn(outcomeCases),
                         [](const ::testing::TestParamInfo<OutcomeCase>& info) { return info.param.name; });

TEST_F(OstrelAdsTest, OneAdAtATime) {
    StartAds();
    ads.ShowRewarded("Shop", "coins", Record());
    // The first ad is still active, so this call and the next are refused. Each refusal carries
    // the type of the call that was made, not that of the active ad.
    ads.ShowRewarded("Shop", "coins", Record());
    ads.ShowInterstitial("Shop", "level_end", Record());
    ASSERT_EQ(results.size(), 2u) << "the busy answers come at once, inside the call";
    EXPECT_EQ(results[0], AdResult(InternalResult::Cancelled_OtherAdActive, AdAttemptType::Rewarded));
    EXPECT_EQ(results[1], AdResult(InternalResult::Cancelled_OtherAdActive, AdAttemptType::Interstitial));
    EXPECT_FALSE(results[0].IsSuccess());
    EXPECT_EQ(results[0].GetResultString(), "Cancelled_OtherAdActive");
    EXPECT_EQ(ErrorsOf("Ad is already active, skipping").size(), 1u) << "an error for rewarded ads only";
    const std::vector<std::string> lines = DomainLines("OstrelAds");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Ad is already active, skipping"), 1);
    // The first ad now answers as the third result, which shows that the refusals did not replace
    // its callback.
    RunFrames(10, Frame);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_TRUE(results[2].IsSuccess());
}

TEST_F(OstrelAdsTest, AnSdkThatNeverAnswersKeepsTheAdapterBusyUntilReset) {
    StartAds();
    ads.ShowInterstitial("Home", "start", Record());
    // The SDK's answers to the shown ad are lost.
    Platform::Vendors::AdsVendor::Instance().ClearListeners(Platform::Vendors::AdsVendor::Format::Interstitial);
    // Five seconds without an answer do not free the adapter, and the next show is still refused.
    RunFrames(50, Frame);
    EXPECT_TRUE(results.empty());
    ads.ShowRewarded("Home", "hint", Record());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].InternalResult, InternalResult::Cancelled_OtherAdActive);
    // Emptied before each reset so that the checks see only what that reset writes.
    console.Clear();
    ads.ResetAdState();
    EXPECT_EQ(ErrorsOf("Ad state was stuck active, resetting.").size(), 1u);
    EXPECT_FALSE(ads.IsAdActive());
    console.Clear();
    ads.ResetAdState();
    EXPECT_EQ(console.Count(), 0u) << "idle: nothing written";
}

TEST_F(OstrelAdsTest, TheBannerFollowsItsCallsAlsoWhileAnAdIsActive) {
    StartAds();
    ads.ShowInterstitial("Home", "start", Record());
    ads.SetBannerIsVisible(true);
    ads.SetBannerIsVisible(false);
    ads.ShowBanner();
    ads.HideBanner();
    std::vector<std::string> banner;
    for (const json& call : VendorCalls("ads"))
        if (call["call"].get<std::string>().starts_with("banner_")) banner.push_back(call["call"]);
    // One create, then one show or hide for each of the four calls, in their order. No frame has
    // run since the interstitial was shown, so it is still active.
    EXPECT_EQ(banner, (std::vector<std::string>{"banner_create", "banner_show", "banner_hide", "banner_show",
                                                "banner_hide"}));
    EXPECT_TRUE(ads.IsAdActive());
    const std::vector<std::string> lines = DomainLines("OstrelAds");
    // Counted once although the banner was shown twice: SetBannerIsVisible writes this line and
    // ShowBanner does not.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Setting banner visibility to: True"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Setting banner visibility to: False"), 1);
}

TEST_F(OstrelAdsTest, AShowThatThrowsIsLoggedAndAnsweredWithError) {
    // Before the SDK's early start there is no controller to show with.
    ads.ShowRewarded("Home", "hint", Record());
    // Expecting Error here and not Cancelled_OtherAdActive also proves that the failed rewarded
    // show did not leave the adapter busy.
    ads.ShowInterstitial("Home", "start", Record());
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0], AdResult::Error(AdAttemptType::Rewarded));
    EXPECT_EQ(results[1], AdResult::Error(AdAttemptType::Interstitial));
    EXPECT_EQ(results[1].GetResultString(), "Error");
    EXPECT_FALSE(ads.IsAdActive());
    EXPECT_EQ(ErrorsOf("There is no rewarded controller.").size(), 1u);
}

TEST_F(OstrelAdsTest, BeforeConsentThePlaceholderRefusesAtOnce) {
    // Without Ads::Init the refusal is the SDK's own NotReady, not an internal result of the
    // adapter, and nothing reaches the vendor.
    Ads::EarlyInit();
    ads.ShowRewarded("Home", "hint", Record());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], AdResult(RewardedAttemptResult::NotReady));
    EXPECT_FALSE(ads.IsAdActive());
    EXPECT_TRUE(VendorCalls("ads").empty());
}

TEST(AdResultTest, SuccessAndItsTextFollowTheKind) {
    struct Case {
        AdResult result;
        bool success;
        const char* text;
    };
    // The attempt type chooses which of the two SDK results counts: a rewarded attempt holding
    // only an interstitial Success is no success and has an empty text. An internal result other
    // than None goes first, so Success together with Error reads as "Error".
    const Case cases[] = {
        {AdResult(RewardedAttemptResult::Success), true, "Success"},
        {AdResult(AdAttemptResult::Success), true, "Success"},
        {AdResult(AdAttemptResult::NoAdFirstSession), false, "NoAdFirstSession"},
        {AdResult(AdAttemptType::Rewarded, AdAttemptResult::Success, std::nullopt, InternalResult::None), false, ""},
        {AdResult(AdAttemptType::Interstitial, std::nullopt, RewardedAttemptResult::Success, InternalResult::None),
         false, ""},
        {AdResult(AdAttemptType::Interstitial, AdAttemptResult::Success, std::nullopt, InternalResult::Error), false,
         "Error"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result.IsSuccess(), c.success) << c.text;
        EXPECT_EQ(c.result.GetResultString(), c.text);
    }
    // A type outside the enum has no result to choose, so both methods throw instead of returning
    // a default.
    const AdResult odd(static_cast<AdAttemptType>(5), std::nullopt, std::nullopt, InternalResult::None);
    EXPECT_THROW((void)odd.IsSuccess(), std::out_of_range);
    EXPECT_THROW((void)odd.GetResultString(), std::out_of_range);
}

}  // namespace
}  // namespace KivoTests
