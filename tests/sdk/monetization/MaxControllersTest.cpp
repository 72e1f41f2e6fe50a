// The primary mediation's controllers over its SDK: their ad units, retry intervals, the banner's
// position and parameters, shows under the app version, and the once-per-unit header-bidding bid.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/vendors/VendorSettings.h"
#include "platform/vendors/ads/AdsVendor.h"
#include "platform/vendors/ads/BiddingVendor.h"
#include "sdk/gamedata/ScreenName.h"
#include "sdk/monetization/Ads.h"
#include "sdk/monetization/BannerConfig.h"
#include "sdk/monetization/FullscreenAdConfig.h"
#include "sdk/monetization/MaxTest.h"
#include "sdk/monetization/internal/AmazonInterpreterAndroid.h"
#include "sdk/monetization/max/MaxAdUnits.h"
#include "sdk/monetization/max/MaxBannerController.h"
#include "sdk/monetization/max/MaxInterpreterAndroid.h"
#include "sdk/monetization/max/MaxInterstitialController.h"
#include "sdk/monetization/max/MaxRewardedController.h"

namespace SdkTests {
namespace {

using Platform::Vendors::AdsVendor;
using Platform::Vendors::BiddingVendor;
using Platform::Vendors::VendorSettings;
using Velmo::Ostrel::Monetization::Ads;
using Velmo::Ostrel::Monetization::BannerConfig;
using Velmo::Ostrel::Monetization::FullscreenAdConfig;
using Velmo::Ostrel::Monetization::Internal::AmazonInterpreterAndroid;
using Velmo::Ostrel::Monetization::Internal::Max::MaxAdManager;
using Velmo::Ostrel::Monetization::Internal::Max::MaxAdUnits;
using Velmo::Ostrel::Monetization::Internal::Max::MaxBannerController;
using Velmo::Ostrel::Monetization::Internal::Max::MaxInterpreterAndroid;
using Velmo::Ostrel::Monetization::Internal::Max::MaxInterstitialController;
using Velmo::Ostrel::Monetization::Internal::Max::MaxRewardedController;

// Checks the interstitial and banner controllers, built on the Android interpreters, through the
// calls the ad SDKs leave on record. The first tests start no SDK themselves: they ask MaxAdUnits
// directly or read the unit a fresh controller has chosen. The MaxControllersTest cases keep one
// order: patched ids and remote values, then the two SDKs, then a controller, then frames in which
// answers can arrive. Primary and Bidding filter the shared "ads" records by SDK, so a count there
// covers that SDK alone.
constexpr double Frame = 0.1;

TEST(MaxAdUnitsTest, OneUnitBacksOffAndSeveralAreTriedInTurnFirst) {
    MaxAdUnits one;
    one.Set({"a"});
    std::vector<float> intervals;
    // The expected waits are 5 + 2^n for the nth failure in a row: 5 + 2 = 7, 5 + 4 = 9, up to 5 +
    // 128 = 133 at the seventh. The eighth gives 133 again, so the exponent stops growing at 7.
    for (int failures = 1; failures <= 8; ++failures) intervals.push_back(one.RetryInterval(failures));
    EXPECT_EQ(intervals, (std::vector<float>{7, 9, 13, 21, 37, 69, 133, 133}));

    MaxAdUnits two;
    two.Set({"a", "b"});
    // The failure count picks the unit modulo the number of units: with two, 0 gives "a", 1 gives
    // "b" and 2 comes round to "a".
    EXPECT_EQ(two.Active(0), "a");
    EXPECT_EQ(two.Active(1), "b");
    EXPECT_EQ(two.Active(2), "a");
    EXPECT_EQ(two.RetryInterval(1), 0) << "the next unit at once";
    // The back-off counts whole rounds, not single failures: the second failure completes the
    // first round of two units, so it waits the 7 that a lone unit waits after its first.
    EXPECT_EQ(two.RetryInterval(2), 7);
    EXPECT_EQ(two.AmazonUnit(), "b");
}

// One row of the unit table: the switches and the A/B unit id on one side, the unit expected of
// the controller on the other. The plain and multi-mediation ids are the same in all rows.
struct UnitCase {
    const char* name;
    bool useTestUnits;
    const char* abTestUnit;
    bool multipleMediation;
    const char* unit;
};

class MaxUnitTest : public MaxTest, public ::testing::WithParamInterface<UnitCase> {};

// An A/B id counts only when test units are on and the id is not empty. Otherwise the
// multi-mediation switch decides between "multi" and "plain", as the two rows with an empty A/B id
// show.
TEST_P(MaxUnitTest, TheFormatsUnitFollowsTheTable) {
    const UnitCase& c = GetParam();
    PatchResource("OstrelData.json", {{"ApplovinAndroidInterstitialAdUnitId", "plain"},
                                      {"ApplovinAndroidInterstitialABTestAdUnitId", c.abTestUnit},
                                      {"ApplovinAndroidInterstitialMultiMediationAdUnitId", "multi"}});
    // Both switches are static, and the units are read from a controller that is never
    // initialized, so the resource and the switches have to be set before the constructor runs.
    MaxAdManager::UseTestAdUnits = c.useTestUnits;
    Ads::InterstitialMultipleMediation = c.multipleMediation;
    MaxInterstitialController controller(std::make_shared<MaxInterpreterAndroid>(),
                                         std::make_shared<AmazonInterpreterAndroid>());
    EXPECT_EQ(controller.AdUnits().Units(), (std::vector<std::string>{c.unit}));
    EXPECT_EQ(controller.LoadedAdUnitId(), c.unit);
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Units, MaxUnitTest,
                         ::testing::Values(UnitCase{"plain", false, "ab", false, "plain"},
                                           UnitCase{"ab_test", true, "ab", false, "ab"},
                                           UnitCase{"empty_ab_test", true, "", false, "plain"},
                                           UnitCase{"empty_ab_test_multi", true, "", true, "multi"},
                                           UnitCase{"multi", false, "ab", true, "multi"}),
                         [](const ::testing::TestParamInfo<UnitCase>& info) { return std::string(info.param.name); });

class MaxControllersTest : public MaxTest {
protected:
    void SetUp() override {
        MaxTest::SetUp();
        PatchResource("OstrelData.json", {{"ApplovinAndroidInterstitialAdUnitId", "inter-unit"},
                                          {"ApplovinAndroidBannerAdUnitId", "banner-unit"},
                                          {"AmazonAndroidBannerSlotUUID", "banner-slot"},
                                          {"AmazonAndroidVideoInterstitialSlotUUID", "video-slot"}});
    }
    // The ids and any remote value must be in place before this is called. The closing frame comes
    // before any controller is made, so the controllers meet SDKs that have had a frame to start.
    void StartSdks() {
        Start();
        AdsVendor::Instance().Initialize(nullptr);
        BiddingVendor::Instance().Initialize("app");
        RunFrames(1, Frame);
    }
    std::unique_ptr<MaxInterstitialController> MakeInterstitial() {
        auto controller = std::make_unique<MaxInterstitialController>(std::make_shared<MaxInterpreterAndroid>(),
                                                                      std::make_shared<AmazonInterpreterAndroid>());
        controller->Initialize();
        return controller;
    }
    // Refresh makes BannerConfig read the configuration anew before the constructor runs; a test
    // therefore sets its remote banner value before calling this.
    std::unique_ptr<MaxBannerController> MakeBanner() {
        BannerConfig::Refresh();
        auto controller = std::make_unique<MaxBannerController>(std::make_shared<MaxInterpreterAndroid>(),
                                                                std::make_shared<AmazonInterpreterAndroid>());
        controller->Initialize();
        return controller;
    }
};

TEST_F(MaxControllersTest, TheInterstitialLoadsItsUnitAndShowsItUnderTheAppVersion) {
    Remote(FullscreenAdConfig::INTER_CONFIG_KEY, R"({"disable_b2b": true})");
    StartSdks();
    const auto controller = MakeInterstitial();
    // No frame runs between MakeInterstitial and this check, so the load is on record by the time
    // Initialize returns.
    ASSERT_EQ(Primary("load").size(), 1u);
    EXPECT_EQ(Primary("load")[0]["unit"], "inter-unit");
    // The remote "disable_b2b" flag reaches the SDK as one extra parameter whose value is the unit
    // id itself, not a boolean.
    const std::vector<json> b2b = Primary("extra_parameter");
    ASSERT_EQ(b2b.size(), 1u);
    EXPECT_EQ(b2b[0]["name"], "disable_b2b_ad_unit_ids");
    EXPECT_EQ(b2b[0]["value"], "inter-unit");
    // Six frames of 0.1 s give the load 0.6 s to finish; Show is only tried once the controller
    // reports ready.
    RunFrames(6, Frame);
    ASSERT_TRUE(controller->IsReady());
    controller->Show(Velmo::Ostrel::ScreenName::Game, "level_end", {"R", [](Velmo::Ostrel::Monetization::AdAttemptResult) {}}, nullptr);
    ASSERT_EQ(Primary("show").size(), 1u);
    EXPECT_EQ(Primary("show")[0]["placement"], Platform::Application::Version());
    EXPECT_EQ(Primary("show")[0]["unit"], "inter-unit");
}

// Two controllers on the same unit share a single bid, so the second neither asks again nor sets
// the response twice. Both stay alive to the end of the test, which makes the counts of 1
// meaningful.
TEST_F(MaxControllersTest, TheHeaderBiddingBidIsSentOncePerUnitAndSetOnIt) {
    StartSdks();
    const auto first = MakeInterstitial();
    const auto second = MakeInterstitial();
    const std::vector<json> bids = Bidding("video_bid");
    ASSERT_EQ(bids.size(), 1u) << "once per unit and controller class";
    EXPECT_EQ(bids[0]["slot"], "video-slot");
    EXPECT_EQ(bids[0]["width"], 1080);
    EXPECT_EQ(bids[0]["height"], 1920);
    EXPECT_EQ(bids[0]["network"], BiddingVendor::PrimaryMediationNetwork);
    // The answer to a bid arrives on a later frame, and only then is it handed to the primary SDK
    // as a local parameter of the unit.
    RunFrames(1, Frame);
    const std::vector<json> set = Primary("local_parameter");
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0]["unit"], "inter-unit");
    EXPECT_EQ(set[0]["name"], "amazon_ad_response");
    EXPECT_EQ(set[0]["value"]["slot"], "video-slot");

    // The banner's bid is separate from the interstitial's and carries the banner's size of 320 ×
    // 50, where the video bid has the fixture's screen size in pixels.
    const auto banner = MakeBanner();
    ASSERT_EQ(Bidding("banner_bid").size(), 1u);
    EXPECT_EQ(Bidding("banner_bid")[0]["width"], 320);
    EXPECT_EQ(Bidding("banner_bid")[0]["height"], 50);
}

TEST_F(MaxControllersTest, AFailedBidIsSetAsTheErrorAndANeverStartedSdkDelaysTheBid) {
    Start();
    AdsVendor::Instance().Initialize(nullptr);
    // The outcome is chosen after the primary SDK's Initialize and before the bidding SDK's, so it
    // is the bidding SDK that never starts.
    VendorSettings::ChooseOutcome("ads", "never");
    BiddingVendor::Instance().Initialize("app");
    RunFrames(1, Frame);
    const auto controller = MakeInterstitial();
    // The waits add up to 0 + 1 + 3 + 7 + 15 = 26 s. After 25 frames of one second the last wait
    // is still running; three more pass its end, and the bid goes out although the SDK has not
    // started.
    RunFrames(25, 1.0);
    EXPECT_TRUE(Bidding("video_bid").empty()) << "waits of 0, 1, 3, 7 and 15 s";
    RunFrames(3, 1.0);
    EXPECT_EQ(Bidding("video_bid").size(), 1u) << "sent all the same";

    VendorSettings::ChooseOutcome("ads", "no-fill");
    const auto banner = MakeBanner();
    RunFrames(30, 1.0);
    const std::vector<json> set = Primary("local_parameter");
    ASSERT_EQ(set.size(), 1u);
    // A bid without an ad is passed on too, under the error's name in place of
    // "amazon_ad_response".
    EXPECT_EQ(set[0]["name"], "amazon_ad_error");
}

TEST_F(MaxControllersTest, AShiftedBannerIsPlacedFromTheSafeAreaAndTakesItsWidth) {
    Remote(BannerConfig::BANNER_CONFIG_KEY, R"({"shift": true, "shift_range": 10, "adaptive_banner": false})");
    StartSdks();
    ShowInfo();
    const auto banner = MakeBanner();
    const std::vector<json> created = Primary("banner_create");
    ASSERT_EQ(created.size(), 1u);
    // 1080 × 1920 pixels at density 2: 540 × 960, a 320 × 50 banner shifted by a whole -5 to 5.
    const float x = created[0]["x"].get<float>();
    // Centred, the banner's left edge is at (540 - 320) / 2 = 110. A range of 10 reaches 5 to
    // either side, hence 105 to 115; the test takes any whole number between them.
    EXPECT_GE(x, 105.0f);
    EXPECT_LE(x, 115.0f);
    EXPECT_EQ(x, static_cast<float>(static_cast<int>(x)));
    // The bottom edge stays put whatever the shift: 960 - 50 = 910.
    EXPECT_EQ(created[0]["y"].get<float>(), 910.0f);
    EXPECT_EQ(created[0]["placement"], Platform::Application::Version());
    ASSERT_EQ(Primary("banner_width").size(), 1u);
    EXPECT_EQ(Primary("banner_width")[0]["width"], 320);
    std::vector<std::string> adaptive;
    // The "parameter" records are filtered by name, so parameters other than "adaptive_banner" do
    // not disturb the comparison.
    for (const json& call : Primary("parameter"))
        if (call["name"] == "adaptive_banner") adaptive.push_back(call["value"]);
    EXPECT_EQ(adaptive, (std::vector<std::string>{"false"}));
    const std::vector<std::string> lines = Lines("BNR");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Adaptive banner disabled"), 1);
}

// A range of 0 leaves nothing to shift by, so "shift": true alone has no effect: the banner is
// created at a named position rather than at x and y, and its width is left to the SDK.
TEST_F(MaxControllersTest, AnUnshiftedBannerSitsAtTheBottomCentreWithNoWidthSet) {
    Remote(BannerConfig::BANNER_CONFIG_KEY, R"({"shift": true, "shift_range": 0})");
    StartSdks();
    const auto banner = MakeBanner();
    ASSERT_EQ(Primary("banner_create").size(), 1u);
    EXPECT_EQ(Primary("banner_create")[0]["position"], AdsVendor::BottomCenter);
    EXPECT_TRUE(Primary("banner_width").empty());
    EXPECT_EQ(Primary("parameter").empty(), false);
}

}  // namespace
}  // namespace SdkTests
