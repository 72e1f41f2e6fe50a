// The primary mediation's manager and the mediation modules' service lookups: the seams per
// platform, the SDK's start, the revenue records of each paid impression and the waterfall tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/TypeName.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/vendors/VendorSettings.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/monetization/internal/BaseRewardedController.h"
#include "sdk/monetization/Ads.h"
#include "sdk/monetization/MediationModuleReflectionHelper.h"
#include "sdk/monetization/internal/AmazonInterpreterAndroid.h"
#include "sdk/monetization/internal/AmazonInterpreterPlaceholder.h"
#include "sdk/monetization/internal/BaseInterstitialController.h"
#include "sdk/monetization/max/MaxInterpreterAndroid.h"
#include "sdk/monetization/max/MaxInterpreterPlaceholder.h"
#include "sdk/monetization/max/MaxReflectionHelper.h"
#include "sdk/monetization/max/MaxSdkCallbacks.h"
#include "sdk/monetization/MaxTest.h"
#include "sdk/privacy/GdprManager.h"

namespace SdkTests {
namespace {

using Platform::PlayerPrefs;
using Velmo::Ostrel::Monetization::AdType;
using Velmo::Ostrel::Monetization::Ads;
using Velmo::Ostrel::Monetization::MediationModuleReflectionHelper;
using Velmo::Ostrel::Monetization::Internal::AmazonInterpreterAndroid;
using Velmo::Ostrel::Monetization::Internal::AmazonInterpreterPlaceholder;
using Velmo::Ostrel::Monetization::Internal::BaseAmazonInterpreter;
using Velmo::Ostrel::Monetization::Internal::BaseInterstitialController;
using Velmo::Ostrel::Monetization::Internal::Max::BaseMaxInterpreter;
using Velmo::Ostrel::Monetization::Internal::Max::MaxAdManager;
using Velmo::Ostrel::Monetization::Internal::Max::MaxInterpreterAndroid;
using Velmo::Ostrel::Monetization::Internal::Max::MaxInterpreterPlaceholder;
using Velmo::Ostrel::Monetization::Internal::Max::MaxReflectionHelper;
using Velmo::Ostrel::Monetization::Internal::Max::MaxSdkCallbacks;
using Velmo::Ostrel::Privacy::ConsentStatus;
using Velmo::Ostrel::Privacy::GdprManager;

// Plays the part of the ad SDK: the helpers raise its callbacks with made-up ad information, and
// the tests read what the manager records. The manager has to be made and initialized before a
// callback is raised, and no ad is loaded or shown for it.
class MaxAdManagerTest : public MaxTest {
protected:
    // One paid impression of the format as the SDK reports it.
    static void Paid(MaxSdkCallbacks::FormatEvents& events, const MaxSdkCallbacks::AdInfo* info) {
        // The member pointer selects which listener of the format is raised. The information goes
        // through as a pointer and may be null, a case the revenue test uses.
        events.Raise(&MaxSdkCallbacks::Listeners::OnAdRevenuePaidEvent, std::string("unit-1"), info);
    }
    static void Loaded(MaxSdkCallbacks::FormatEvents& events, const std::string& waterfall, const std::string& test) {
        MaxSdkCallbacks::AdInfo info;
        info.WaterfallName = waterfall;
        info.WaterfallTestName = test;
        // The listeners get the address of a local, which is valid only until this call returns.
        events.Raise(&MaxSdkCallbacks::Listeners::OnAdLoadedEvent, std::string("unit-1"), &info);
    }
    // These values appear literally in the expected JSON texts of the revenue cases, so changing
    // one here means changing it there too. The format "INTER" reaches only the ad_impression
    // record; Ad_Revenue uses a name derived from the ad type.
    static MaxSdkCallbacks::AdInfo Info() {
        MaxSdkCallbacks::AdInfo info;
        info.AdUnitIdentifier = "unit-1";
        info.AdFormat = "INTER";
        info.NetworkName = "net";
        info.Placement = "1.0";
        info.CreativeIdentifier = "creative-7";
        info.Revenue = 0.0125;
        info.RevenuePrecision = "exact";
        return info;
    }
};

TEST_F(MaxAdManagerTest, OnTheDeviceBothModulesGiveTheirAndroidSeamsANewOneAtEachCall) {
    // The lookup goes by the name of the base type and gives the full name of the type that serves
    // it on this platform.
    EXPECT_EQ(MaxReflectionHelper::GetServiceType("BaseMaxInterpreter"), Platform::FullTypeName<MaxInterpreterAndroid>());
    EXPECT_EQ(MediationModuleReflectionHelper::GetServiceType("BaseAmazonInterpreter"),
              Platform::FullTypeName<AmazonInterpreterAndroid>());
    const auto first = MaxReflectionHelper::GetServiceInstance<BaseMaxInterpreter>();
    const auto second = MaxReflectionHelper::GetServiceInstance<BaseMaxInterpreter>();
    // Both pointers are held at the same time, so different addresses really mean two objects and
    // not one address used twice.
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(dynamic_cast<MaxInterpreterAndroid*>(first.get()), nullptr);
    EXPECT_EQ(console.WithFirstLine("Instance created: MaxInterpreterAndroid").size(), 2u);
    const auto amazon = MediationModuleReflectionHelper::GetServiceInstance<BaseAmazonInterpreter>();
    EXPECT_NE(dynamic_cast<AmazonInterpreterAndroid*>(amazon.get()), nullptr);
    EXPECT_EQ(console.WithFirstLine("Instance created: AmazonInterpreterAndroid").size(), 1u);
}

class MaxOffDeviceTest : public MaxAdManagerTest {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the platform is already in place
    // when the set-up code runs.
    MaxOffDeviceTest() { platform = Platform::RuntimePlatform::LinuxPlayer; }
};

// The primary module has no locator off Android: its placeholder serves, with an error line, and
// the manager starts on it.
TEST_F(MaxOffDeviceTest, OffTheDeviceBothModulesFallBackToTheirPlaceholders) {
    Start();
    const auto manager = MakeManager();
    EXPECT_NE(dynamic_cast<MaxInterpreterPlaceholder*>(&manager->Interpreter()), nullptr);
    EXPECT_NE(dynamic_cast<AmazonInterpreterPlaceholder*>(&manager->AmazonInterpreter()), nullptr);
    const std::vector<std::string> errors = console.ErrorTexts();
    // Exactly one error is expected, and it is about the primary mediation: the header-bidding
    // module takes its placeholder without an error line.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "The primary mediation has no service locator for the platform Placeholder; its placeholder serves.");
    manager->InitializeSDK();
    // Activation succeeds on the placeholder as well, so code that depends on this result behaves
    // the same off the device.
    EXPECT_TRUE(manager->ActivateInterstitialComponent());
    EXPECT_TRUE(Primary("initialize").empty()) << "no SDK behind the placeholder";
}

TEST_F(MaxAdManagerTest, TheSdkStartsOnceWithConsentKeyMuteAndTheAutorotateFix) {
    Start();
    const auto manager = MakeManager();
    manager->InitializeSDK();
    // The second call must add nothing. The list below is compared as a whole, so a repeated start
    // would show up as extra entries.
    manager->InitializeSDK();
    // The order is part of the check: consent and key are handed over before the SDK is
    // initialized, mute and the extra parameter after it.
    EXPECT_EQ(PrimaryCalls(), (std::vector<std::string>{"set_consent", "set_sdk_key", "initialize", "set_muted",
                                                        "extra_parameter"}));
    EXPECT_EQ(Primary("set_consent")[0]["consent"], true) << "Unknown consents";
    EXPECT_EQ(Primary("set_muted")[0]["muted"], true);
    EXPECT_EQ(Primary("extra_parameter")[0]["name"], "enable_autorotate_crash_fix");
    EXPECT_TRUE(Bidding("initialize").empty()) << "no header-bidding app id";
    EXPECT_EQ(console.WithFirstLine("OSTREL/ADS: Max SDK is initialized.").size(), 0u) << "silent";
}

struct ConsentCase {
    ConsentStatus status;
    bool consent;
};

TEST_F(MaxAdManagerTest, OnlyADeniedConsentIsPassedAsNoConsent) {
    Start();
    for (const ConsentCase c : {ConsentCase{ConsentStatus::Denied, false}, ConsentCase{ConsentStatus::Unknown, true},
                                ConsentCase{ConsentStatus::Consented, true},
                                ConsentCase{ConsentStatus::TCFHandled, true}}) {
        GdprManager::SetStatus(c.status);
        // A manager starts its SDK only once, so each status needs a new one. This one lives only
        // until the end of the statement, and the calls of the earlier rounds stay in the record,
        // which is why the last consent call is the one read below.
        MakeManager()->InitializeSDK();
        EXPECT_EQ(Primary("set_consent").back()["consent"], c.consent) << static_cast<int>(c.status);
    }
}

// A development build is in admin mode.
class MaxAdminTest : public MaxAdManagerTest {
protected:
    MaxAdminTest() { developmentBuild = true; }
};

TEST_F(MaxAdminTest, AdminModeAddsTheDebuggersAndAHeaderBiddingAppIdStartsTheBiddingSdk) {
    // The app id and the remote value have to be in place before Start, so that the SDK starts
    // with them.
    PatchResource("OstrelData.json", {{"AmazonAndroidAppId", "amazon-app"}});
    Serve("OST_max_ads_muted", "false");
    Start();
    ASSERT_TRUE(Velmo::Ostrel::Admin::SuperUser::IsActive());
    MakeManager()->InitializeSDK();
    // Without the remote value the SDK is started muted, so false here shows that the served text
    // was used.
    EXPECT_EQ(Primary("set_muted")[0]["muted"], false);
    EXPECT_EQ(Primary("creative_debugger").size(), 1u);
    EXPECT_EQ(Primary("verbose_logging").size(), 1u);
    ASSERT_EQ(Bidding("initialize").size(), 1u);
    EXPECT_EQ(Bidding("initialize")[0]["app_id"], "amazon-app");
}

// One row of the revenue test: the type selects the SDK event that is raised, and the parameters
// are the exact text expected for the Ad_Revenue event.
struct RevenueCase {
    const char* name;
    AdType type;
    // Interstitials and rewarded interstitials are paid through the same SDK event, and this value
    // tells them apart. Type Inter with last shown Inter is reported as "Fullscreen", with last
    // shown RewardedInter as "RewardedInter". The banner row has Inter here and is still reported
    // as "Banner".
    AdType lastShown;
    const char* parameters;
};

class MaxRevenueTest : public MaxAdManagerTest, public ::testing::WithParamInterface<RevenueCase> {};

TEST_P(MaxRevenueTest, APaidImpressionGivesAdRevenueThenTheSocialAnalyticsAndAttributionRecords) {
    const RevenueCase& c = GetParam();
    Start();
    const auto manager = MakeManager();
    manager->InitializeSDK();
    // No ad is shown in this test, so the screen and reason of a show are set directly. The two
    // controllers get different pairs, which makes the expected text reveal whose pair was used:
    // "Game" for both interstitial rows, "Shop" for the rewarded one and none for the banner.
    BaseInterstitialController::ScreenName = "Game";
    BaseInterstitialController::Reason = "level_end";
    Velmo::Ostrel::Monetization::Internal::BaseRewardedController::ScreenName = "Shop";
    Velmo::Ostrel::Monetization::Internal::BaseRewardedController::Reason = "coins";
    Ads::LastShownFullscreenAdType = c.lastShown;
    MaxSdkCallbacks::FormatEvents& events = c.type == AdType::Banner  ? MaxSdkCallbacks::Banner()
                                            : c.type == AdType::Inter ? MaxSdkCallbacks::Interstitial()
                                                                      : MaxSdkCallbacks::Rewarded();
    // The null information comes first, while there are no revenue events yet, so an empty list
    // proves that nothing was recorded for it.
    Paid(events, nullptr);
    EXPECT_TRUE(Events("Ad_Revenue").empty()) << "no ad information, nothing";
    const MaxSdkCallbacks::AdInfo info = Info();
    Paid(events, &info);
    ASSERT_EQ(Events("Ad_Revenue").size(), 1u);
    // Serialized texts are compared, so the order of the fields counts as well as their values.
    // Screen and reason stand between precision and creative_id, and the banner leaves them out
    // altogether.
    EXPECT_EQ(Events("Ad_Revenue")[0].dump(), c.parameters);
    EXPECT_EQ(Events("ad_impression")[0].dump(),
              R"({"ad_platform":"AppLovin","ad_source":"net","ad_unit_name":"unit-1","ad_format":"INTER","value":0.0125,"currency":"USD"})");
    std::vector<json> impressions;
    // The social SDK may get other events too, so only those with the impression's name are
    // counted.
    for (const json& event : Calls("social", "event"))
        if (event["name"] == "AdImpression") impressions.push_back(event);
    ASSERT_EQ(impressions.size(), 1u);
    // The comparison is made in float with GoogleTest's small tolerance, so rounding of 0.0125 on
    // its way through the record does not matter.
    EXPECT_FLOAT_EQ(impressions[0]["value"].get<float>(), 0.0125f);
    const std::vector<json> attribution = Calls("attribution", "ad_revenue");
    ASSERT_EQ(attribution.size(), 1u);
    EXPECT_EQ(attribution[0]["mediation"], "applovinmax");
    EXPECT_TRUE(attribution[0]["extras"].contains("Country")) << "whatever the location's source";
}

// The last argument turns each row's name into part of the test's name. GoogleTest needs these to
// be unique and free of spaces and punctuation, hence "rewarded_inter" with an underscore.
INSTANTIATE_TEST_SUITE_P(
    Formats, MaxRevenueTest,
    ::testing::Values(
        RevenueCase{"banner", AdType::Banner, AdType::Inter,
                    R"({"ad_platform":"Max","ad_source":"net","ad_unit_name":"unit-1","ad_format":"Banner","value":0.0125,"currency":"USD","precision":"exact","creative_id":"creative-7"})"},
        RevenueCase{"interstitial", AdType::Inter, AdType::Inter,
                    R"({"ad_platform":"Max","ad_source":"net","ad_unit_name":"unit-1","ad_format":"Fullscreen","value":0.0125,"currency":"USD","precision":"exact","screen":"Game","reason":"level_end","creative_id":"creative-7"})"},
        RevenueCase{"rewarded_inter", AdType::Inter, AdType::RewardedInter,
                    R"({"ad_platform":"Max","ad_source":"net","ad_unit_name":"unit-1","ad_format":"RewardedInter","value":0.0125,"currency":"USD","precision":"exact","screen":"Game","reason":"level_end","creative_id":"creative-7"})"},
        RevenueCase{"rewarded", AdType::Rewarded, AdType::Rewarded,
                    R"({"ad_platform":"Max","ad_source":"net","ad_unit_name":"unit-1","ad_format":"Rewarded Ad","value":0.0125,"currency":"USD","precision":"exact","screen":"Shop","reason":"coins","creative_id":"creative-7"})"}),
    [](const ::testing::TestParamInfo<RevenueCase>& info) { return std::string(info.param.name); });

TEST_F(MaxAdManagerTest, EachWaterfallTestIsReportedOncePerDeviceAndNeverTheControlGroup) {
    Start();
    auto manager = MakeManager();
    manager->InitializeSDK();
    // The control group comes first and must leave no trace: the only event and the only stored
    // entry below belong to "floors".
    Loaded(MaxSdkCallbacks::Interstitial(), "main", "Control");
    Loaded(MaxSdkCallbacks::Interstitial(), "main", "floors");
    Loaded(MaxSdkCallbacks::Interstitial(), "main", "floors");
    ASSERT_EQ(Events("waterfall_test").size(), 1u);
    EXPECT_EQ(Events("waterfall_test")[0].dump(),
              R"({"ad_format":"Inter","waterfall_name":"main","test_name":"floors"})");
    // Each ad type has its own preference key, holding a JSON object from waterfall name to the
    // test last reported for it.
    EXPECT_EQ(PlayerPrefs::GetString(MaxAdManager::PrefKey(AdType::Inter), ""), R"({"main":"floors"})");

    // The old manager is destroyed before the new one is made. Assigning alone would build the
    // second while the first still exists. What carries over is the record in the preferences.
    manager.reset();  // a restart
    manager = MakeManager();
    manager->InitializeSDK();
    // "floors" is already stored for interstitials, so this load adds nothing. The banner has a
    // record of its own and reports the same test as the second event, and "ceilings" differs from
    // the stored "floors" and becomes the third.
    Loaded(MaxSdkCallbacks::Interstitial(), "main", "floors");
    Loaded(MaxSdkCallbacks::Banner(), "main", "floors");
    Loaded(MaxSdkCallbacks::Interstitial(), "main", "ceilings");
    ASSERT_EQ(Events("waterfall_test").size(), 3u) << "the banner's own, then the new test";
    EXPECT_EQ(Events("waterfall_test")[1]["ad_format"], "Banner");
    EXPECT_EQ(Events("waterfall_test")[2]["test_name"], "ceilings");
}

TEST_F(MaxAdManagerTest, AnUnreadableStoredWaterfallRecordStartsEmptyAndIsStoredAgain) {
    ShowInfo();
    // Three ways to be unreadable: text that is no JSON, JSON that is not an object, and an object
    // whose value is a number instead of a test name.
    for (const char* stored : {"not json", "[1, 2]", R"({"main": 3})"}) {
        PlayerPrefs::SetString(MaxAdManager::PrefKey(AdType::Rewarded), stored);
        // Cleared before the manager is made, so the first line found below belongs to this
        // round's record and not to an earlier one.
        console.Clear();
        auto manager = MakeManager();
        manager->InitializeSDK();
        const std::vector<std::string> lines = Lines("ADS");
        // The check for an empty list comes first and keeps lines[0] from being read when nothing
        // was logged.
        EXPECT_TRUE(!lines.empty() && lines[0].starts_with("The stored waterfall tests of Rewarded cannot be read"))
            << stored;
        // The stored text becomes part of the test name, so each round reports a different test.
        Loaded(MaxSdkCallbacks::Rewarded(), "main", std::string("t-") + stored);
        // Only the first nine characters are compared, up to the quote that opens the test name,
        // because the rest differs in each round and may hold escaped quotes. The unreadable
        // {"main": 3} has a space where that quote stands, so a record left as it was would not
        // match.
        EXPECT_EQ(PlayerPrefs::GetString(MaxAdManager::PrefKey(AdType::Rewarded), "").substr(0, 9), R"({"main":")")
            << stored;
    }
}

}  // namespace
}  // namespace SdkTests
