// The second mediation: its manager's start on the SDK's thread, the load info read from a
// response, the revenue records of paid impressions, and its three controllers over the SDK's ad
// objects.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/lang/DateTime.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/vendors/VendorSettings.h"
#include "platform/vendors/ads/SecondMediationVendor.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/ConnectionListener.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/core/tools/misc/MainThreadDispatcher.h"
#include "sdk/gamedata/GeoLocation.h"
#include "sdk/gamedata/ScreenName.h"
#include "sdk/monetization/Ads.h"
#include "sdk/monetization/BannerConfig.h"
#include "sdk/monetization/MaxTest.h"
#include "sdk/monetization/admob/AdmobAdManager.h"
#include "sdk/monetization/admob/AdmobBannerController.h"
#include "sdk/monetization/admob/AdmobInterstitialController.h"
#include "sdk/monetization/admob/AdmobRewardedController.h"

namespace SdkTests {
namespace {

using Platform::PlayerPrefs;
using Platform::Vendors::SecondMediationVendor;
using Platform::Vendors::VendorSettings;
using Velmo::Ostrel::Monetization::AdAttemptResult;
using Velmo::Ostrel::Monetization::Ads;
using Velmo::Ostrel::Monetization::AdType;
using Velmo::Ostrel::Monetization::BannerConfig;
using Velmo::Ostrel::Monetization::RewardedAttemptResult;
using Velmo::Ostrel::Monetization::Internal::Admob::AdmobAdManager;
using Velmo::Ostrel::Monetization::Internal::Admob::AdmobBannerController;
using Velmo::Ostrel::Monetization::Internal::Admob::AdmobInterstitialController;
using Velmo::Ostrel::Monetization::Internal::Admob::AdmobLoadInfo;
using Velmo::Ostrel::Monetization::Internal::Admob::AdmobRewardedController;
using Velmo::Ostrel::Tools::Internal::Action;

// Seconds per simulated frame, so a frame count passed to Settle reads as tenths of a second:
// Settle(7) plays 0.7 seconds.
constexpr double Frame = 0.1;

// Holds the manager and the helpers that the tests share. The controllers are locals of the test
// bodies, so they are gone before the fixture's manager is destroyed.
class AdmobTest : public MaxTest {
protected:
    // The ad units are patched before a test body runs, so that RefreshAdUnitIds, called in Make,
    // finds them. The interstitial has two different ids, "inter-unit" and "inter-multi", which
    // lets a test tell from the recorded request which of them the controller chose.
    void SetUp() override {
        MaxTest::SetUp();
        PatchResource("OstrelData.json", {{"AdMobAndroidInterstitialAdUnitId", "inter-unit"},
                                          {"AdMobAndroidInterstitialMultiMediationAdUnitId", "inter-multi"},
                                          {"AdMobAndroidRewardedAdUnitId", "rewarded-unit"},
                                          {"AdMobAndroidBannerAdUnitId", "banner-unit"}});
    }
    // The dispatcher must be up before InitializeSDK, because the SDK completes on its own thread
    // and the completion reaches the manager through the main thread. One settled frame only gets
    // the SDK to finish; the second lets the main thread take the completion, hence Settle(2).
    void StartSdk() {
        Start();
        Velmo::Ostrel::Tools::Misc::MainThreadDispatcher::Init();
        Velmo::Ostrel::Core::AppPauseTracker::Init();
        Velmo::Ostrel::Core::ConnectionListener::Init();
        Velmo::Ostrel::Core::SessionTracker::Init();
        manager = std::make_unique<AdmobAdManager>();
        manager->InitializeSDK();
        Settle(2);
    }
    // Frames, each waiting for what the SDK's thread handed to the main thread.
    void Settle(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The frame comes first and the wait second, so work that finishes during the wait is
            // taken up by the next frame at the earliest. After the last round something may
            // therefore still be waiting for the main thread, and a test that needs its effect has
            // to settle one frame more.
            RunFrames(1, Frame);
            WaitForThreadPool();
        }
    }
    std::vector<json> Second(std::string_view call) const { return Sdk("second", call); }
    // The error lines under "ADS", without their tag.
    std::vector<std::string> AdsErrors() const {
        std::vector<std::string> lines;
        for (const std::string& text : console.ErrorTexts()) {
            // An error text may run over several lines. Only the first is kept, so the expected
            // values need not contain what follows it.
            const std::string first = text.substr(0, text.find('\n'));
            // The tag "OSTREL/ADS: " is 12 characters long, which is where the kept text starts.
            // Changing the tag means changing both the prefix and this number.
            if (first.starts_with("OSTREL/ADS: ")) lines.push_back(first.substr(12));
        }
        return lines;
    }
    // Refreshing the units comes before Initialize because initializing already sends the first
    // load request, and that request carries the unit id. Anything that affects the choice of
    // unit, such as Ads::InterstitialMultipleMediation, must be set before this is called.
    template <typename Controller>
    std::unique_ptr<Controller> Make() {
        auto controller = std::make_unique<Controller>();
        controller->RefreshAdUnitIds();
        controller->Initialize();
        return controller;
    }
    // The IP-based location of a fresh stored answer.
    static void StoreLocation(const std::string& country) {
        // Both keys are needed: the country alone has no age. Stamping it with the current time
        // makes the answer fresh, so that it counts as a real location and not as the fallback.
        PlayerPrefs::SetString(Velmo::Ostrel::GameData::GeoLocation::GEOLOCATION_LATEST_KEY, country);
        PlayerPrefs::SetString(Velmo::Ostrel::GameData::GeoLocation::GEOLOCATION_REFRESH_KEY,
                               std::to_string(Platform::DateTime::Now().ToBinary()));
    }
    // Picks the social vendor's "AdImpression" events, which are separate from the analytics event
    // "ad_impression" that the tests read through Events.
    std::vector<json> AdImpressions() const {
        std::vector<json> found;
        for (const json& event : Calls("social", "event"))
            if (event["name"] == "AdImpression") found.push_back(event);
        return found;
    }

    // Null until StartSdk or the test itself creates it.
    std::unique_ptr<AdmobAdManager> manager;
};

// ---- The load info ----

SecondMediationVendor::ResponseInfo Response(std::vector<std::string> names) {
    // Builds one adapter per name with values that reveal its index: adapter 1 has "net-1", "id-1"
    // and latency 101. The first one is made the serving adapter. The list must not be empty,
    // since front() has no element to give then.
    SecondMediationVendor::ResponseInfo response;
    for (std::size_t i = 0; i < names.size(); ++i)
        response.AdapterResponses.push_back({"net-" + std::to_string(i), names[i], "id-" + std::to_string(i),
                                             static_cast<std::int64_t>(100 + i)});
    response.LoadedAdapterResponseInfo = response.AdapterResponses.front();
    return response;
}

// The expected revenue is the number after the underscore divided by 1000, because the name states
// a price per thousand impressions: "Source_WF_12.5" gives 12.5 / 1000 = 0.0125.
struct LoadInfoCase {
    const char* name;
    std::vector<std::string> instanceNames;
    double revenue;
    const char* placement;
};

class AdmobLoadInfoTest : public AdmobTest, public ::testing::WithParamInterface<LoadInfoCase> {};

// Two sources meet in one result. The price and the placement come from a search through the
// instance names starting at the end, while network, creative and latency stay those of the
// serving adapter, even when the price was found in another one.
TEST_P(AdmobLoadInfoTest, TheLastInstanceNameEndingInANumberGivesTheEstimate) {
    const LoadInfoCase& c = GetParam();
    const SecondMediationVendor::ResponseInfo response = Response(c.instanceNames);
    const AdmobLoadInfo info = AdmobAdManager::GetLoadInfoFromResponse(&response);
    EXPECT_DOUBLE_EQ(info.Revenue, c.revenue);
    EXPECT_EQ(info.PlacementName, c.placement);
    EXPECT_EQ(info.NetworkName, "net-0") << "the serving adapter's";
    EXPECT_EQ(info.CreativeId, "id-0");
    EXPECT_EQ(info.LatencyMillis, 100);
}

// In "unparsable_skipped" the search passes "c_" with nothing after its underscore, "NoUnderscore"
// and "b_x", then stops at "a_2.0" for 0.002. "1e1" is read as 10 and gives 0.01. "Infinity" and
// "NaN" do not count as numbers, so they cannot become revenue. When nothing parses, the placement
// is empty and not "unknown".
INSTANTIATE_TEST_SUITE_P(
    Names, AdmobLoadInfoTest,
    ::testing::Values(LoadInfoCase{"one", {"Source_WF_12.5"}, 0.0125, "Source_WF_12.5"},
                      LoadInfoCase{"nearest_the_end_wins", {"a_1.0", "b_3.0"}, 0.003, "b_3.0"},
                      LoadInfoCase{"unparsable_skipped", {"a_2.0", "b_x", "NoUnderscore", "c_"}, 0.002, "a_2.0"},
                      LoadInfoCase{"exponent", {"a_1e1"}, 0.01, "a_1e1"},
                      LoadInfoCase{"none_parsable", {"NoUnderscore", "b_x"}, 0, ""},
                      LoadInfoCase{"no_price_words", {"a_Infinity", "b_NaN"}, 0, ""}),
    [](const ::testing::TestParamInfo<LoadInfoCase>& info) { return std::string(info.param.name); });

// The second case still carries the parsable name "a_1.0" in its adapter list, yet its revenue is
// 0: without a serving adapter the names are not used at all.
TEST_F(AdmobTest, AResponseWithoutItsInformationGivesTheUnknownInfoAndAnErrorLine) {
    ShowInfo();
    SecondMediationVendor::ResponseInfo noAdapter = Response({"a_1.0"});
    noAdapter.LoadedAdapterResponseInfo.reset();
    for (const auto& [response, missing] :
         std::vector<std::pair<const SecondMediationVendor::ResponseInfo*, std::string>>{
             {nullptr, "ResponseInfo"}, {&noAdapter, "AdapterResponseInfo"}}) {
        // Each round must see only its own error line, since the comparison below is with a list
        // of exactly one.
        console.Clear();
        const AdmobLoadInfo info = AdmobAdManager::GetLoadInfoFromResponse(response);
        EXPECT_EQ(info.NetworkName, "unknown");
        EXPECT_EQ(info.PlacementName, "unknown");
        EXPECT_EQ(info.Revenue, 0);
        EXPECT_EQ(info.CreativeId, "");
        EXPECT_EQ(AdsErrors(), (std::vector<std::string>{"AdMob " + missing + " is null, cannot extract load info."}));
    }
}

// The returned info is ignored here, as only the log line matters. It shows the value after the
// division by 1000, not the 12.5 of the name.
TEST_F(AdmobTest, AtVerboseLevelTheParsedRevenueIsLogged) {
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Verbose);
    const SecondMediationVendor::ResponseInfo response = Response({"Source_WF_12.5"});
    AdmobAdManager::GetLoadInfoFromResponse(&response);
    EXPECT_EQ(Lines("ADS"),
              (std::vector<std::string>{"AdMob ad revenue parsed from placement name: Source_WF_12.5 | Revenue: 0.0125"}));
}

// ---- The start ----

TEST_F(AdmobTest, TheSdkStartsOnceWithUnspecifiedTagsAndNoConsentAndLogsItsAdapters) {
    // The level has to be lowered before the start, because the first expected line is written
    // while InitializeSDK runs.
    ShowInfo();
    StartSdk();
    // This second call comes after the start has completed. The counts of one below, and the
    // single "invoked" line, show that it returns before it configures, starts or logs anything.
    manager->InitializeSDK();
    const std::vector<json> configuration = Second("request_configuration");
    ASSERT_EQ(configuration.size(), 1u);
    EXPECT_EQ(configuration[0]["child_directed"], "unspecified");
    EXPECT_EQ(configuration[0]["under_age_of_consent"], "unspecified");
    EXPECT_EQ(Second("initialize").size(), 1u);
    EXPECT_TRUE(Second("set_consent").empty());
    EXPECT_TRUE(AdmobAdManager::IsInitialized());
    EXPECT_EQ(Lines("ADS"), (std::vector<std::string>{"AdMob SDK initialization invoked.",
                                                       "AdMob adapter SimulatedBidding: NotReady",
                                                       "AdMob adapter SimulatedNetwork: Ready"}));
}

// Covers the gap between the SDK finishing on its thread and the main thread learning of it, where
// a listener could be lost or called twice.
TEST_F(AdmobTest, EachStartListenerIsCalledOnceWhenAddedBeforeDuringOrAfterTheCompletion) {
    // StartSdk is not used because it settles past the completion, and this test has to stop in
    // the middle.
    Start();
    Velmo::Ostrel::Tools::Misc::MainThreadDispatcher::Init();
    int before = 0, during = 0, after = 0;
    // Added while no manager exists yet: the listeners belong to the class and wait for whichever
    // manager completes the start.
    AdmobAdManager::AddSdkInitializedListener(Action("Before", [&before] { ++before; }));
    manager = std::make_unique<AdmobAdManager>();
    manager->InitializeSDK();
    RunFrames(1, Frame);
    // The SDK has completed on its thread; the main thread has not yet taken the completion.
    WaitForThreadPool();
    EXPECT_FALSE(AdmobAdManager::IsInitialized());
    AdmobAdManager::AddSdkInitializedListener(Action("During", [&during] { ++during; }));
    EXPECT_EQ(during, 0);
    Settle(3);
    EXPECT_TRUE(AdmobAdManager::IsInitialized());
    AdmobAdManager::AddSdkInitializedListener(Action("After", [&after] { ++after; }));
    Settle(3);
    // The counts are read after further frames, so a listener that ran again after its first call
    // would show as 2.
    EXPECT_EQ(before, 1);
    EXPECT_EQ(during, 1);
    EXPECT_EQ(after, 1) << "at once";
}

TEST_F(AdmobTest, TheRulesNamingAdmobGetThisManager) {
    StartSdk();
    // A dynamic_cast of a pointer gives null on a mismatch where one of a reference would throw,
    // so another manager type shows up as a failed expectation.
    EXPECT_NE(dynamic_cast<AdmobAdManager*>(&Ads::GetAdManager("admob")), nullptr);
}

TEST_F(AdmobTest, TheTestPanelIsTheAdInspectorAndItsErrorIsLogged) {
    ShowInfo();
    Start();
    Velmo::Ostrel::Tools::Misc::MainThreadDispatcher::Init();
    // InitializeSDK is left out on purpose of the case: the inspector request still reaches the
    // SDK, which refuses it, and the refusal comes back as an error line within the settled
    // frames.
    AdmobAdManager early;
    early.OpenTestPanel();
    Settle(2);
    EXPECT_EQ(Second("ad_inspector").size(), 1u);
    EXPECT_EQ(AdsErrors(), (std::vector<std::string>{"Failed to open AdMob Ad Inspector: The SDK is not initialized"}));
}

// ---- Revenue ----

TEST_F(AdmobTest, RevenueRecordsHaveSevenParametersAndCountryOnlyForAnIpBasedLocation) {
    StartSdk();
    AdmobAdManager::LogRevenueEvents(0.0015, "EUR", "Precise", "unit-1", "", "Fullscreen");
    ASSERT_EQ(Events("Ad_Revenue").size(), 1u);
    // Comparing the dumped text checks the order of the parameters and the way the value is
    // written, as well as the names and values themselves.
    EXPECT_EQ(Events("Ad_Revenue")[0].dump(),
              R"({"ad_platform":"AdMob","ad_source":"unknown","ad_unit_name":"unit-1","ad_format":"Fullscreen","value":0.0015,"currency":"EUR","precision":"Precise"})");
    // The general impression event carries the same values without the precision, so six
    // parameters against seven.
    EXPECT_EQ(Events("ad_impression")[0].dump(),
              R"({"ad_platform":"AdMob","ad_source":"unknown","ad_unit_name":"unit-1","ad_format":"Fullscreen","value":0.0015,"currency":"EUR"})");
    EXPECT_TRUE(AdImpressions().empty()) << "no social record for this mediation";
    // Stored only after the first record, so that the two attribution entries differ: entry 0 was
    // made with the fallback location and has no country, entry 1 was made with a stored one.
    StoreLocation("NL");
    AdmobAdManager::LogRevenueEvents(0.0015, "EUR", "Precise", "unit-1", "net", "Banner");
    const std::vector<json> attribution = Calls("attribution", "ad_revenue");
    ASSERT_EQ(attribution.size(), 2u);
    EXPECT_EQ(attribution[0]["mediation"], "googleadmob");
    EXPECT_FALSE(attribution[0]["extras"].contains("Country")) << "the fallback location";
    EXPECT_EQ(attribution[1]["extras"]["Country"], "NL");
}

// The paid value is in millionths of the currency, so 1500 stands for 0.0015. An empty optional
// means that no paid value is set at the vendor, which is a different input from 0 with the same
// outcome.
struct PaidCase {
    const char* name;
    std::optional<std::int64_t> micros;
    std::vector<std::string> waterfall;
    AdType lastShown;
    double value;
    const char* currency;
    const char* precision;
    const char* format;
};

class AdmobPaidTest : public AdmobTest, public ::testing::WithParamInterface<PaidCase> {};

TEST_P(AdmobPaidTest, AShownInterstitialsPaidValueOrItsEstimateIsTheRevenue) {
    const PaidCase& c = GetParam();
    // The paid value and the waterfall are set before the controller exists, so that the ad it
    // loads already carries them.
    SecondMediationVendor::Instance().SetPaidValue(SecondMediationVendor::Format::Interstitial, c.micros);
    SecondMediationVendor::Instance().SetWaterfall(c.waterfall);
    StartSdk();
    const auto controller = Make<AdmobInterstitialController>();
    Settle(7);
    ASSERT_TRUE(controller->IsReady());
    controller->Show(Velmo::Ostrel::ScreenName::Game, "level_end", {}, nullptr);
    // The format of the record follows this value when the paid event is handled. It is set after
    // Show, so that nothing done there replaces it, and before the frames that deliver the event.
    Ads::LastShownFullscreenAdType = c.lastShown;
    Settle(2);
    const std::vector<json> revenue = Events("Ad_Revenue");
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(revenue[0]["ad_unit_name"], "inter-unit");
    EXPECT_EQ(revenue[0]["ad_source"], SecondMediationVendor::Network);
    EXPECT_DOUBLE_EQ(revenue[0]["value"].get<double>(), c.value);
    EXPECT_EQ(revenue[0]["currency"], c.currency);
    EXPECT_EQ(revenue[0]["precision"], c.precision);
    EXPECT_EQ(revenue[0]["ad_format"], c.format);
    const std::vector<json> impressions = Events("ad_impression");
    ASSERT_FALSE(impressions.empty());
}

// A real paid value beats the estimate: "paid" expects 1500 / 1,000,000 = 0.0015 although its name
// would give 8.0 / 1000 = 0.008. With 0 or no value the name decides, 2.5 / 1000 = 0.0025, and the
// precision says so.
INSTANTIATE_TEST_SUITE_P(
    Values, AdmobPaidTest,
    ::testing::Values(PaidCase{"paid", 1500, {"Sim_WF_8.0"}, AdType::Inter, 0.0015, "USD", "Precise", "Fullscreen"},
                      PaidCase{"zero_is_estimated", 0, {"Source_WF_2.5"}, AdType::Inter, 0.0025, "USD", "WF_Estimated",
                               "Fullscreen"},
                      PaidCase{"none_is_estimated", std::nullopt, {"Source_WF_2.5"}, AdType::Inter, 0.0025, "USD",
                               "WF_Estimated", "Fullscreen"},
                      PaidCase{"rewarded_inter", 1500, {"Sim_WF_8.0"}, AdType::RewardedInter, 0.0015, "USD", "Precise",
                               "RewardedInter"}),
    [](const ::testing::TestParamInfo<PaidCase>& info) { return std::string(info.param.name); });

// ---- Controllers ----

TEST_F(AdmobTest, TheInterstitialLoadsItsUnitAndAClosedAdIsDestroyedAndRequestedAgain) {
    // Must be set before Make, where the unit is picked. With it the request goes out for
    // "inter-multi" instead of "inter-unit".
    Ads::InterstitialMultipleMediation = true;
    StartSdk();
    const auto controller = Make<AdmobInterstitialController>();
    // No frame has run since Make, so the request was sent by Initialize itself; the ad arrives
    // only in the frames that follow.
    ASSERT_EQ(Second("load").size(), 1u);
    EXPECT_EQ(Second("load")[0]["unit"], "inter-multi");
    EXPECT_FALSE(controller->IsReady());
    Settle(7);
    ASSERT_TRUE(controller->IsReady());
    EXPECT_EQ(controller->LoadInfo().PlacementName, "Sim_WF_8.0");
    std::vector<AdAttemptResult> results;
    controller->Show(Velmo::Ostrel::ScreenName::Game, "level_end",
                     {"R", [&results](AdAttemptResult result) { results.push_back(result); }}, nullptr);
    EXPECT_FALSE(controller->IsReady()) << "a shown ad cannot be shown again";
    Settle(8);
    EXPECT_EQ(results, (std::vector<AdAttemptResult>{AdAttemptResult::Success}));
    // One destroy against two loads: the closed ad is released and its replacement is kept.
    EXPECT_EQ(Second("destroy").size(), 1u);
    EXPECT_EQ(Second("load").size(), 2u) << "a fresh request after the close";
    EXPECT_EQ(Second("opened").size(), 1u);
}

TEST_F(AdmobTest, AFailedShowDestroysTheAdAndAFailedLoadPassesItsMessage) {
    ShowInfo();
    StartSdk();
    const auto controller = Make<AdmobInterstitialController>();
    Settle(7);
    ASSERT_TRUE(controller->IsReady());
    // Chosen after the load has succeeded, so the failure hits the show and not the request.
    VendorSettings::ChooseOutcome("ads", "failed-to-play");
    std::vector<AdAttemptResult> results;
    controller->Show(Velmo::Ostrel::ScreenName::Game, "level_end",
                     {"R", [&results](AdAttemptResult result) { results.push_back(result); }}, nullptr);
    // The request the failed show makes finds no fill.
    VendorSettings::ChooseOutcome("ads", "no-fill");
    Settle(2);
    EXPECT_EQ(results, (std::vector<AdAttemptResult>{AdAttemptResult::FailedToPlay}));
    // The failed ad is let go, and the request that follows it finds no fill, so nothing takes its
    // place.
    EXPECT_FALSE(controller->HoldsAd());
    EXPECT_EQ(Second("destroy").size(), 1u);
    Settle(2);
    bool failedLine = false;
    // Other lines under the same tag are allowed; one that matches exactly is enough.
    for (const std::string& line : Lines("INT")) failedLine |= line == std::string("Failed to load: ") + SecondMediationVendor::NoFillError;
    EXPECT_TRUE(failedLine);
}

TEST_F(AdmobTest, TheRewardedAdGrantsItsRewardAndLogsRewardedRevenue) {
    StartSdk();
    const auto controller = Make<AdmobRewardedController>();
    EXPECT_EQ(Second("load")[0]["unit"], "rewarded-unit");
    Settle(7);
    ASSERT_TRUE(controller->IsReady());
    std::vector<RewardedAttemptResult> results;
    controller->Show(Velmo::Ostrel::ScreenName::Game, "coins",
                     {"R", [&results](RewardedAttemptResult result) { results.push_back(result); }});
    Settle(8);
    EXPECT_EQ(results, (std::vector<RewardedAttemptResult>{RewardedAttemptResult::Success}));
    ASSERT_EQ(Events("Ad_Revenue").size(), 1u);
    EXPECT_EQ(Events("Ad_Revenue")[0]["ad_format"], "Rewarded Ad");
    // The test sets no paid value of its own, so this amount rests on what the simulated SDK gives
    // a rewarded ad.
    EXPECT_DOUBLE_EQ(Events("Ad_Revenue")[0]["value"].get<double>(), 0.02);
}

struct BannerSizeCase {
    const char* name;
    bool tablet;
    bool adaptive;
    int width;
    int height;
};

class AdmobBannerSizeTest : public AdmobTest, public ::testing::WithParamInterface<BannerSizeCase> {
protected:
    // A tablet by its screen: 1080 × 1920 pixels at 200 dots per inch, 11 inches across.
    Platform::EngineOptions MakeOptions() override {
        // GoogleTest sets the parameter before it constructs the fixture, so GetParam can be used
        // here even if the options are asked for before SetUp.
        Platform::EngineOptions options = AdmobTest::MakeOptions();
        if (GetParam().tablet) options.device.xdpi = options.device.ydpi = 200;
        return options;
    }
};

TEST_P(AdmobBannerSizeTest, TheBannerViewIsMadeAtTheBottomInItsSize) {
    const BannerSizeCase& c = GetParam();
    // The remote value has to be in place before BannerConfig::Refresh reads it, and the refresh
    // has to come before the controller creates its view, since the size is fixed at that moment.
    Remote(BannerConfig::BANNER_CONFIG_KEY, c.adaptive ? R"({"adaptive_banner": true})" : R"({"adaptive_banner": false})");
    StartSdk();
    BannerConfig::Refresh();
    const auto banner = Make<AdmobBannerController>();
    banner->Create();
    banner->Show();
    Settle(8);
    // Only the first view is examined, so further views made within the settled frames do not
    // matter.
    const std::vector<json> created = Second("banner_create");
    ASSERT_FALSE(created.empty());
    EXPECT_EQ(created[0]["unit"], "banner-unit");
    EXPECT_EQ(created[0]["position"], "bottom");
    EXPECT_EQ(created[0]["width"], c.width);
    EXPECT_EQ(created[0]["height"], c.height);
    EXPECT_EQ(created[0]["adaptive"], c.adaptive);
}

// The sizes are in density-independent units: the adaptive case takes the full width, 1080 / 2 =
// 540, while the fixed sizes ignore the screen's width and depend only on phone or tablet.
INSTANTIATE_TEST_SUITE_P(Sizes, AdmobBannerSizeTest,
                         ::testing::Values(BannerSizeCase{"phone", false, false, 320, 50},
                                           BannerSizeCase{"tablet", true, false, 728, 90},
                                           // 1080 pixels at density 2.
                                           BannerSizeCase{"adaptive", false, true, 540, 60}),
                         [](const ::testing::TestParamInfo<BannerSizeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(AdmobTest, ALoadedBannerIsShownAndPaidAndANewViewReplacesTheOld) {
    StartSdk();
    BannerConfig::Refresh();
    const auto banner = Make<AdmobBannerController>();
    banner->Create();
    banner->Show();
    Settle(10);
    ASSERT_TRUE(banner->IsLoaded());
    ASSERT_EQ(Events("Ad_Revenue").size(), 1u);
    EXPECT_EQ(Events("Ad_Revenue")[0]["ad_format"], "Banner");
    EXPECT_EQ(Events("Ad_Revenue")[0]["ad_source"], SecondMediationVendor::Network) << "the load info is the view's";
    EXPECT_DOUBLE_EQ(Events("Ad_Revenue")[0]["value"].get<double>(), 0.0005);
    // The number of views made so far is taken as a base, because it may be more than one.
    const std::size_t views = Second("banner_create").size();
    ASSERT_GE(views, 1u);

    banner->Destroy();
    banner->Create();
    Settle(2);
    // With one earlier view this means two created and one destroyed: the old view is gone and the
    // new one is still alive.
    EXPECT_EQ(Second("banner_create").size(), views + 1);
    EXPECT_EQ(Second("banner_destroy").size(), views) << "every earlier view destroyed";
}

}  // namespace
}  // namespace SdkTests
