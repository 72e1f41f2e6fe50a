/*
 * Drives the AppsFlyer facade against a recording attribution vendor and checks three outputs: the
 * vendor's calls, the analytics events and properties that follow from them, and the console
 * lines. A test brings analytics up, runs EarlyInit to prepare the vendor and release waiting
 * events, and then, where a conversion matters, runs Init and one frame for the callback.
 * Preferences and recorded calls carry over a simulated restart, which is how the once-per-install
 * rules are checked. Derived fixtures change the build store, the build kind, the deployment keys
 * or the registered adapter before that sequence begins.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/scene/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/vendors/VendorSettings.h"
#include "platform/vendors/attribution/AttributionVendor.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/core/internal/TypeRegistry.h"
#include "sdk/gamedata/AnalyticsTest.h"
#include "sdk/gamedata/AppsFlyer.h"
#include "sdk/gamedata/data/AppsflyerAttributionManager.h"
#include "sdk/gamedata/data/AttributionManagerPlaceholder.h"

namespace SdkTests {
namespace {

using Platform::PlayerPrefs;
using Platform::Vendors::AttributionVendor;
using Velmo::Ostrel::Core::Log;
using Velmo::Ostrel::Core::LogLevel;
using Velmo::Ostrel::Data::AppsflyerAttributionManager;
using Velmo::Ostrel::GameData::AppsFlyer;
using Velmo::Ostrel::GameData::ConversionData;
using Velmo::Ostrel::GameData::EventParam;
using Velmo::Ostrel::Monetization::Mediations;
using ConversionListener = Velmo::Ostrel::GameData::Internal::BaseAttributionManager::ConversionListener;

class AppsFlyerTest : public AnalyticsTest {
protected:
    AppsFlyerTest() { ownResources = true; }

    // Analytics ready, then the late phase's attribution step.
    void Start() {
        StartAnalytics();
        AppsFlyer::EarlyInit();
    }
    // The start after consent, and the conversion callback of the next frame.
    void StartSdk() {
        AppsFlyer::Init();
        RunFrames(1);
    }
    // Keeps the recorded order across different kinds of call, so a test can check that the host
    // is set before init. Calls() is used where one kind is enough.
    std::vector<std::string> CallNames() const {
        std::vector<std::string> names;
        for (const json& call : Testing::OrderedVendorCalls("attribution")) names.push_back(call["call"]);
        return names;
    }
    // Takes the exact event name and returns just the values; an event that was never sent gives
    // an empty vector.
    std::vector<json> AttributionEvents(std::string_view name) const {
        std::vector<json> values;
        for (const json& call : Calls("attribution", "event"))
            if (call["name"] == name) values.push_back(call["values"]);
        return values;
    }
    // A fresh process on the same data folder.
    void Restart() {
        // Static state outlives the engine, so it has to be reset as well or the new run would
        // still count as initialized. The console is cleared so that line counts belong to the new
        // run; the recorded vendor calls are kept, and checks after a restart count both runs.
        RestartEngine();
        ResetLifecycle();
        ResetDataServices();
        console.Clear();
    }
};

TEST_F(AppsFlyerTest, EarlyInitPreparesTheSdkAndReportsTheInstallIdOncePerInstall) {
    Start();
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"set_host", "set_debug", "init", "collect_tcf",
                                                     "wait_for_tracking", "install_id"}))
        << "a PlayStore build names no out-of-store source";
    EXPECT_EQ(Calls("attribution", "set_host")[0],
              json::parse(R"({"call":"set_host","prefix":"","name":"attribution.invalid"})"))
        << "no fetch of this version yet: the default host";
    EXPECT_EQ(Calls("attribution", "set_debug")[0]["debug"], false);
    EXPECT_EQ(Calls("attribution", "init")[0], json::parse(R"({"call":"init","app_id":"","key_given":false})"));
    EXPECT_EQ(Calls("attribution", "wait_for_tracking")[0]["seconds"], 60);
    // The vendor makes the id, so the test reads it back rather than expecting a fixed text.
    const std::string id = AttributionVendor::InstallId();
    EXPECT_EQ(Events("af_id_set"), std::vector<json>{json({{"id", id}})});
    // This stored flag is what keeps af_id_set from being sent again after the restart below.
    EXPECT_EQ(PlayerPrefs::GetInt(AppsflyerAttributionManager::OST_APPSFLYER_ID_SET, 0), 1);
    EXPECT_EQ(Properties("af_id"), std::vector<json>{id});

    Restart();
    Start();
    EXPECT_EQ(Events("af_id_set").size(), 1u) << "not on a later start";
    // Three values over two runs: one from the first start and two from the second.
    EXPECT_EQ(Properties("af_id"), (std::vector<json>{id, id, id}))
        << "replayed from the store, then set at every start";
}

// Each pair holds the BuildStore number and the out-of-store source expected for it; a null source
// means that the vendor must not be told of one.
class AppsFlyerStoreTest : public AppsFlyerTest, public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(AppsFlyerStoreTest, StoresOutsideTheBigThreeNameTheirOutOfStoreSource) {
    // Patched ahead of Start(), because EarlyInit is what reports the source.
    PatchResource("ResourceData.json", {{"BuildStore", GetParam().first}});
    Start();
    const std::vector<json> sources = Calls("attribution", "out_of_store");
    if (!GetParam().second) {
        EXPECT_TRUE(sources.empty());
    } else {
        ASSERT_EQ(sources.size(), 1u);
        EXPECT_EQ(sources[0]["source"], GetParam().second);
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, AppsFlyerStoreTest,
                         ::testing::Values(std::pair{3, "samsung"}, std::pair{1, "amazon"}, std::pair{5, "oppo"},
                                           std::pair{0, nullptr}, std::pair{-1, nullptr}, std::pair{-2, nullptr}));

TEST_F(AppsFlyerTest, TheRemoteHostIsUsedOnceAFetchOfThisVersionSucceeded) {
    Serve("OST_appsflyer_host", R"({"prefix": "eu", "name": "host.example"})");
    // The remote host counts only when this preference names the running version. Without it
    // EarlyInit falls back to the default host, as the first test shows.
    PlayerPrefs::SetString("OST.LastSuccessfulFetchVersion", "1.0.0");
    Start();
    const std::vector<json> hosts = Calls("attribution", "set_host");
    ASSERT_EQ(hosts.size(), 2u) << "at EarlyInit and at the known fetch result";
    for (const json& host : hosts)
        EXPECT_EQ(host, json::parse(R"({"call":"set_host","prefix":"eu","name":"host.example"})"));
}

TEST_F(AppsFlyerTest, ARemoteHostWithoutPrefixOrNameChangesNothing) {
    Serve("OST_appsflyer_host", R"({"prefix": "", "name": ""})");
    PlayerPrefs::SetString("OST.LastSuccessfulFetchVersion", "1.0.0");
    Start();
    // The default host does not step in either: once a fetch is known, a remote entry with both
    // fields empty results in no set_host call.
    EXPECT_TRUE(Calls("attribution", "set_host").empty());
}

TEST_F(AppsFlyerTest, EventsBeforeEarlyInitWaitAndGoOutInOrder) {
    // Analytics alone, not Start(), since the events have to be logged while EarlyInit is still to
    // come.
    StartAnalytics();
    AppsFlyer::LogEvent("first");
    AppsFlyer::LogEvent("second",
                        {EventParam("level", 3), EventParam("ratio", 0.25), EventParam("none", EventParam::Value())});
    EXPECT_TRUE(Calls("attribution", "event").empty());
    AppsFlyer::EarlyInit();
    const std::vector<json> events = Calls("attribution", "event");
    ASSERT_EQ(events.size(), 2u);
    // An event without parameters is recorded with null values, not with an empty object.
    EXPECT_EQ(events[0], json::parse(R"({"call":"event","name":"first","values":null})"));
    // Parameters reach the vendor as text, so 3 becomes "3" and 0.25 becomes "0.25"; a parameter
    // without a value stays null.
    EXPECT_EQ(events[1]["values"], json::parse(R"({"level":"3","ratio":"0.25","none":null})"));
}

TEST_F(AppsFlyerTest, AnEventThatRepeatsAKeySendsItsFirstValueWithAWarning) {
    Log::SetLogRate(LogLevel::Warning);
    Start();
    // The key k comes first with 1 and last with 3. The 1 is kept in its first place and the 3 is
    // dropped, so the event still goes out with k before j.
    AppsFlyer::LogEvent("dup", {EventParam("k", 1), EventParam("j", 2), EventParam("k", 3)});
    EXPECT_EQ(AttributionEvents("dup"), std::vector<json>{json::parse(R"({"k":"1","j":"2"})")});
    EXPECT_EQ(
        console.WithFirstLine("OSTREL/DATA: The af event dup repeats its parameter k; the first value is sent").size(),
        1u);
}

TEST_F(AppsFlyerTest, ASampledOutEventIsSkippedWithALine) {
    // The event has no rate of its own, so the default applies, and a rate of 0 drops it whatever
    // the draw.
    Serve("OST_af_event_sample_rate", R"({"default": 0})");
    Start();
    ShowInfo();
    AppsFlyer::LogEvent("level_reached_1");
    EXPECT_TRUE(Calls("attribution", "event").empty());
    EXPECT_EQ(
        console.WithFirstLine("OSTREL/DATA: Skipped logging af event level_reached_1 because of log rate cap.").size(),
        1u);
}

TEST_F(AppsFlyerTest, APurchaseIsSentWithItsParametersInOrder) {
    Start();
    // The transaction id fills both the receipt and the order id, and the quantity is sent as "1"
    // although the call takes none. The dump is compared so that the order of the keys counts too.
    AppsFlyer::LogPurchaseEvent("t-9", "coins_small", 1.25f, "EUR");
    EXPECT_EQ(
        AttributionEvents("af_purchase")[0].dump(),
        R"({"af_revenue":"1.25","af_currency":"EUR","af_content_id":"coins_small","af_quantity":"1","af_receipt_id":"t-9","af_order_id":"t-9"})");
}

TEST_F(AppsFlyerTest, AdRevenueGoesStraightToTheSdkWithItsMediation) {
    // Deliberately without Start(): ad revenue does not join the queue in which ordinary events
    // wait for EarlyInit.
    for (const auto& [mediation, network] :
         {std::pair{Mediations::Max, "applovinmax"}, std::pair{Mediations::Admob, "googleadmob"},
          std::pair{Mediations::LevelPlay, "ironsource"}})
        AppsFlyer::LogAdRevenue("net", mediation, 0.002, "USD", {{"Country", "de"}});
    const std::vector<json> records = Calls("attribution", "ad_revenue");
    ASSERT_EQ(records.size(), 3u) << "before EarlyInit too";
    // Unlike event parameters, the revenue stays a number; the extras travel in an object of their
    // own.
    EXPECT_EQ(records[0],
              json::parse(R"({"call":"ad_revenue","network":"net","mediation":"applovinmax","currency":"USD",)"
                          R"("revenue":0.002,"extras":{"Country":"de"}})"));
    EXPECT_EQ(records[1]["mediation"], "googleadmob");
    EXPECT_EQ(records[2]["mediation"], "ironsource");
}

TEST_F(AppsFlyerTest, TheInstallsConversionIsStoredSentAndAnnouncedOnce) {
    Start();
    std::vector<std::string> heard;
    // Registered before any conversion is stored, so this listener is called when the callback
    // arrives and not during registration.
    AppsFlyer::AddConversionListener(
        ConversionListener("Heard", [&](const ConversionData& data) { heard.push_back(data.AFStatus); }));
    EXPECT_EQ(CallNames().back(), "install_id") << "no conversion before the start";
    Engine().Scenes().LoadScene("Next");  // the receiver of the callbacks is kept across scenes
    RunFrames(1);
    StartSdk();
    EXPECT_EQ(CallNames().back(), "callback");
    // The install time comes from the vendor, so the expected texts below are built from the
    // record instead of a fixed date.
    const std::string installTime = AppsFlyer::ConversionRecord().InstallTime;
    EXPECT_FALSE(installTime.empty());
    EXPECT_EQ(Events("af_conversion"),
              std::vector<json>{json({{"af_status", "Organic"}, {"install_time", installTime}})});
    // The stored form uses short keys, "s" for the status and "int" for the install time. Fields
    // without data are left out.
    EXPECT_EQ(AppsFlyer::GetConversionData(), R"({"s":"Organic","int":")" + installTime + R"("})");
    EXPECT_EQ(heard, std::vector<std::string>{"Organic"});

    // The vendor reports the same conversion again in the second run. It is compared with the
    // stored record, so no second event goes out.
    Restart();
    Start();
    StartSdk();
    EXPECT_EQ(Events("af_conversion").size(), 1u) << "the same data again is dropped";
    // No frame runs between this call and the check, so the listener must be called during the
    // registration itself.
    AppsFlyer::AddConversionListener(
        ConversionListener("Late", [&](const ConversionData& data) { heard.push_back(data.InstallTime); }));
    EXPECT_EQ(heard, (std::vector<std::string>{"Organic", installTime}))
        << "a late listener hears the stored record at once";
}

TEST_F(AppsFlyerTest, ANonOrganicConversionCarriesItsCampaignAndItsPriceAsANumber) {
    Platform::Vendors::VendorSettings::ChooseOutcome("attribution", "non-organic");
    Start();
    StartSdk();
    // at() throws on an empty result, which fails the test instead of reading past the end.
    const json conversion = Events("af_conversion").at(0);
    std::vector<std::string> keys;
    for (const auto& [key, value] : conversion.items()) keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"campaign", "media_source", "af_status", "install_time", "click_time", "cpi"}));
    // The vendor gives the price as text, and both the event and the record must hold it as a
    // number. Parsing by the device's culture could misread the decimal point where a comma is
    // usual.
    EXPECT_EQ(conversion["cpi"], 0.35) << "read in the invariant form, whatever the device's";
    EXPECT_EQ(AppsFlyer::ConversionRecord().CPI, 0.35);
    EXPECT_EQ(Properties("campaign_name"), std::vector<json>{conversion["campaign"]});
}

TEST_F(AppsFlyerTest, ConversionDataItCannotUseIsDropped) {
    Start();
    using Dictionary = Velmo::Ostrel::GameData::Internal::BaseAttributionManager::ConversionDictionary;
    // A null dictionary is accepted and ignored.
    AppsFlyer::SetConversionData(nullptr);
    // Two ways of knowing nothing: a key that is not kept, and a known key without a value.
    // Neither may leave a stored record, or the usable data further down would not be the first.
    const Dictionary unknownKeys{{"is_first_launch", true}, {"af_status", EventParam::Value()}};
    AppsFlyer::SetConversionData(&unknownKeys);
    EXPECT_TRUE(Events("af_conversion").empty()) << "nothing known, nothing sent";
    EXPECT_FALSE(AppsFlyer::HasConversionData());
    const Dictionary badPrice{{"af_status", std::string("Organic")}, {"af_cpi", std::string("abc")}};
    // "abc" is no number, so the cpi is left out while the status is still stored and sent. One
    // unreadable field does not cost the whole record.
    AppsFlyer::SetConversionData(&badPrice);
    EXPECT_EQ(Events("af_conversion"), std::vector<json>{json({{"af_status", "Organic"}})}) << "the price is left out";
}

TEST_F(AppsFlyerTest, AStoredConversionThatDoesNotReadCountsAsAnEmptyRecord) {
    Log::SetLogRate(LogLevel::Warning);
    // An unclosed array, so parsing fails. It is stored before the facade is first used in this
    // test, and the listener then gets a default record with an empty status.
    PlayerPrefs::SetString(std::string(AppsFlyer::OST_CONVERSION_DATA), "[1, 2");
    std::vector<std::string> heard;
    AppsFlyer::AddConversionListener(
        ConversionListener("Heard", [&](const ConversionData& data) { heard.push_back(data.AFStatus); }));
    EXPECT_EQ(heard, std::vector<std::string>{""}) << "a record is stored, so the listener hears it at once";
    EXPECT_EQ(console.Matching("The stored conversion data does not read").size(), 1u);
}

TEST_F(AppsFlyerTest, AFailedOrMissingConversionSendsNothing) {
    for (const char* outcome : {"conversion-failure", "no-conversion"}) {
        // Both passes share one fixture, so the state of the previous pass has to go before the
        // next outcome is tried.
        Restart();
        Platform::Vendors::VendorSettings::ChooseOutcome("attribution", outcome);
        Start();
        StartSdk();
        EXPECT_TRUE(Events("af_conversion").empty()) << outcome;
        EXPECT_FALSE(AppsFlyer::HasConversionData()) << outcome;
    }
    // Recorded calls survive the restart between the passes, so the first callback in the log
    // belongs to the conversion-failure pass.
    EXPECT_EQ(Calls("attribution", "callback").at(0)["name"], "onConversionDataFail");
}

class DevelopmentAppsFlyerTest : public AppsFlyerTest {
protected:
    DevelopmentAppsFlyerTest() { developmentBuild = true; }
};

TEST_F(DevelopmentAppsFlyerTest, ADevelopmentBuildLogsEventsWithoutSendingThem) {
    // Comes before Start(), because EarlyInit hands the debug flag to the vendor, and the flag has
    // to reflect admin mode by then.
    Velmo::Ostrel::Core::Internal::Initializer::SplashInitializeSystems();
    Start();
    AppsFlyer::LogEvent("plain");
    AppsFlyer::LogEvent("with", {EventParam("a", 1)});
    EXPECT_TRUE(Calls("attribution", "event").empty());
    // The two forms of the line differ in their tag: an event without parameters is logged under
    // IAP, one with parameters under DATA.
    EXPECT_EQ(console.WithFirstLine("OSTREL/IAP: AF event is logged: plain").size(), 1u);
    EXPECT_EQ(console.WithFirstLine(R"(OSTREL/DATA: AF event is logged: with ({"a":"1"}))").size(), 1u);
    EXPECT_EQ(Calls("attribution", "set_debug")[0]["debug"], true) << "admin mode";
}

// The keys of a deployment, in the untracked keys file beside the settings.
class AppsFlyerKeyTest : public AppsFlyerTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = AppsFlyerTest::MakeOptions();
        // The base options come first, because an ofstream creates no folders and the resource
        // folder must already exist. The temporary stream closes at the end of the statement, so
        // the file is complete before an engine is started with these options.
        std::ofstream(TempDir() / "build" / "Resources" / "OstrelData.keys.json")
            << R"({"AppsflyerDevKey": "af-secret-key-123", "AppleAppId": "id42"})";
        return options;
    }
};

TEST_F(AppsFlyerKeyTest, TheKeyReachesTheSdkButNeitherItsCallLogNorALogLine) {
    ShowInfo();
    Start();
    EXPECT_EQ(Calls("attribution", "init")[0], json::parse(R"({"call":"init","app_id":"id42","key_given":true})"));
    // Reads the raw file instead of the parsed calls, so the key would be found in any field. The
    // log may record that a key was given, but not the key itself.
    std::ifstream log(Platform::Vendors::VendorSettings::CallLogPath("attribution"));
    const std::string calls((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_EQ(calls.find("af-secret-key-123"), std::string::npos);
    EXPECT_TRUE(console.Matching("af-secret-key-123").empty());
}

class PlaceholderAppsFlyerTest : public AppsFlyerTest {
protected:
    void SetUp() override {
        AppsFlyerTest::SetUp();
        // With the adapter gone from the registry, the facade falls back to the placeholder when
        // it looks for its manager.
        Platform::TypeRegistry::Unregister(AppsflyerAttributionManager::AdapterType());
    }
    void TearDown() override {
        // The type registry belongs to the process, not to the fixture. Without this, later tests
        // in the same run would get the placeholder as well.
        Platform::TypeRegistry::Register<AppsflyerAttributionManager>(AppsflyerAttributionManager::Module);
        AppsFlyerTest::TearDown();
    }
};

TEST_F(PlaceholderAppsFlyerTest, ThePlaceholderStartsNothingAndOnlyLogs) {
    ShowInfo();
    Start();
    AppsFlyer::LogEvent("e");
    AppsFlyer::LogPurchaseEvent("t", "p", 1, "EUR");
    AppsFlyer::LogAdRevenue("net", Mediations::Max, 1, "USD", {});
    // Settles which implementation answered; silence from the vendor alone could have other
    // causes.
    EXPECT_NE(dynamic_cast<Velmo::Ostrel::Data::AttributionManagerPlaceholder*>(&AppsFlyer::Instance()), nullptr);
    EXPECT_EQ(AppsFlyer::GetInstallID(), "");
    // This covers ad revenue too, which the real manager passes on without waiting for EarlyInit.
    EXPECT_TRUE(VendorCalls("attribution").empty());
    EXPECT_TRUE(Events("af_id_set").empty());
    EXPECT_FALSE(Velmo::Ostrel::GameData::Internal::BaseAttributionManager::IsInitialized());
    for (const char* line : {"OSTREL/DATA: Cannot log e event to attribution SDK. Reason: Placeholder",
                             "OSTREL/DATA: Cannot log purchase to attribution SDK. Reason: Placeholder",
                             "OSTREL/DATA: Cannot log AdRevenue event to attribution SDK. Reason: Placeholder"})
        EXPECT_EQ(console.WithFirstLine(line).size(), 1u) << line;
}

}  // namespace
}  // namespace SdkTests
