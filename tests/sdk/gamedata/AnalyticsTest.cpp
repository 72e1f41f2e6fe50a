/*
 * Drives the static Analytics calls against a simulated vendor and checks the calls that vendor
 * recorded. A typical test serves remote values, starts the services, logs, and then filters the
 * records by kind or name. Calls made before the vendor's answer are held back and replayed by
 * kind, and user properties are also kept as JSON text in PlayerPrefs, from where a later start
 * replays them. The derived fixtures change the conditions: served property settings, events with
 * attached properties, an unregistered adapter, or a development build.
 */
#include "sdk/gamedata/AnalyticsTest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/SystemInfo.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/vendors/VendorSettings.h"
#include "platform/vendors/analytics/AnalyticsVendor.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/core/UserIdentification.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/core/internal/TypeRegistry.h"
#include "sdk/core/tools/Hash.h"
#include "sdk/core/tools/misc/MainThreadDispatcher.h"
#include "sdk/gamedata/AnalyticsManagerPlaceholder.h"
#include "sdk/gamedata/data/FirebaseAnalyticsManager.h"
#include "sdk/gamedata/data/FirebaseSDK.h"
#include "sdk/tools/OstrelJson.h"

namespace SdkTests {
namespace {

using Platform::PlayerPrefs;
using Platform::Vendors::AnalyticsVendor;
using Velmo::Ostrel::Core::Log;
using Velmo::Ostrel::Core::LogLevel;
using Velmo::Ostrel::Core::Internal::TypeRegistry;
using Velmo::Ostrel::Data::FirebaseAnalyticsManager;
using Velmo::Ostrel::Data::FirebaseSDK;
using Velmo::Ostrel::GameData::Internal::BaseAnalyticsManager;
using Velmo::Ostrel::GameData::Analytics;
using Velmo::Ostrel::GameData::EventParam;
using Listener = BaseAnalyticsManager::EventSentListener;

// One call of each kind; "user_group" is a property the shipped settings know.
void LogOneOfEach() {
    Analytics::LogEvent("first_event");
    // Sits between the two events, so a replay grouped by kind can be told apart from one in call
    // order.
    Analytics::SetUserProperty("user_group", std::int64_t{12});
    Analytics::LogEvent("second_event",
                        {EventParam("count", 3), EventParam("ratio", 0.5f), EventParam("label", "blue"),
                         EventParam("flag", EventParam::Value(true)), EventParam("nothing", EventParam::Value())});
    Analytics::SetCustomKey("last_step", "ads_init");
    Analytics::CrashlyticsLog("a breadcrumb");
    Analytics::LogException(std::make_exception_ptr(std::runtime_error("caught")));
}

TEST_F(AnalyticsTest, CallsWaitForTheVendorAndGoOutInTheReplayOrder) {
    Log::SetLogRate(LogLevel::Warning);
    // Loads the shipped property settings before the replay; a property that the settings do not
    // know is cleared at the vendor instead of set.
    Velmo::Ostrel::GameData::RemoteConfigManager::EarlyInit();
    LogOneOfEach();
    Analytics::Instance().SetUserId("first-id");
    Analytics::Instance().SetUserId("second-id");
    Analytics::Init();
    EXPECT_TRUE(VendorCalls("analytics").empty()) << "the vendor answers on the main thread";
    EXPECT_EQ(console.WithFirstLine("OSTREL/DATA: Firebase not initialized, queued event: first_event").size(), 1u);
    RunFrames(1);
    std::vector<std::string> names;
    for (const json& call : Testing::OrderedVendorCalls("analytics")) names.push_back(call["call"]);
    // Only the first eight records are compared. With fewer than eight, resize pads with empty
    // strings, so the comparison fails instead of reading past the end.
    names.resize(8);
    EXPECT_EQ(names, (std::vector<std::string>{"init", "user_id", "user_property", "event", "event", "custom_key",
                                                "log", "exception"}))
        << "the user id, then properties (set after the first event), events, keys, log lines, exceptions";
    EXPECT_EQ(Calls("analytics", "user_id").size(), 1u) << "only the last id is kept";
    EXPECT_EQ(Calls("analytics", "user_id")[0]["id"], "second-id");
    // The integer 12 reaches the vendor as the text "12".
    EXPECT_EQ(Properties("user_group"), std::vector<json>{"12"});
    EXPECT_EQ(Events("first_event"), std::vector<json>{json::object()});
    EXPECT_EQ(Events("second_event")[0], json::parse(R"({"count":3,"ratio":0.5,"label":"blue","flag":"true"})"))
        << "in order; a parameter without a value left out";
    EXPECT_EQ(Calls("analytics", "custom_key")[0], json::parse(R"({"call":"custom_key","key":"last_step","value":"ads_init"})"));
    EXPECT_EQ(Calls("analytics", "exception")[0]["type"], "std.runtime_error");

    // No frame runs between this call and the check, so the event has to be passed on inside
    // LogEvent.
    Analytics::LogEvent("after_ready");
    EXPECT_EQ(EventNames().back(), "after_ready") << "at once once ready";
}

TEST_F(AnalyticsTest, AnUnavailableVendorRecordsNothingAndTellsItsListenersOnce) {
    Log::SetLogRate(LogLevel::Error);
    Platform::Vendors::VendorSettings::ChooseOutcome("analytics", "unavailable");
    std::vector<bool> heard;
    FirebaseSDK::AddInitializationListener({"Before", [&](bool ready) { heard.push_back(ready); }});
    Analytics::Init();
    RunFrames(1);
    LogOneOfEach();
    // Gives anything still queued after the negative answer a frame to go out; the vendor must
    // have no record at all, not even "init".
    RunFrames(1);
    EXPECT_TRUE(VendorCalls("analytics").empty());
    EXPECT_EQ(
        console.WithFirstLine("OSTREL/DATA: Could not resolve all Firebase dependencies: UnavailableOther").size(), 1u);
    FirebaseSDK::AddInitializationListener({"After", [&](bool ready) { heard.push_back(ready); }});
    EXPECT_EQ(heard, (std::vector<bool>{false, false})) << "the one before at the answer, the one after at once";
    EXPECT_FALSE(Velmo::Ostrel::GameData::RemoteConfigManager::FetchStatus().has_value())
        << "remote configuration is not started from here";
}

TEST_F(AnalyticsTest, LastOstrelEventsGoUnderNumberedKeysNewestFirst) {
    StartAnalytics();
    // Each set moves the earlier values up one key and keeps three of them: after "d" the keys 1,
    // 2 and 3 hold d, c and b, and "a" is gone. That makes 1 + 2 + 3 + 3 = 9 writes.
    for (const char* step : {"a", "b", "c", "d"}) Analytics::SetCustomKey("last_ostrel_event", step);
    std::vector<std::string> written;
    for (const json& call : Calls("analytics", "custom_key"))
        if (call["key"].get<std::string>().rfind("last_ostrel_event", 0) == 0)
            written.push_back(call["key"].get<std::string>() + "=" + call["value"].get<std::string>());
    EXPECT_EQ(written, (std::vector<std::string>{"last_ostrel_event_1=a", "last_ostrel_event_1=b", "last_ostrel_event_2=a",
                                                 "last_ostrel_event_1=c", "last_ostrel_event_2=b", "last_ostrel_event_3=a",
                                                 "last_ostrel_event_1=d", "last_ostrel_event_2=c",
                                                 "last_ostrel_event_3=b"}));
}

TEST_F(AnalyticsTest, StoredPropertiesAreReplayedOnceTheVendorIsReady) {
    // Written before Init to stand for what an earlier run left behind.
    PlayerPrefs::SetString(BaseAnalyticsManager::USER_PROPERTIES_KEY, R"({"first_version":"0.9","user_group":"7"})");
    Velmo::Ostrel::GameData::RemoteConfigManager::EarlyInit();
    Analytics::Init();
    EXPECT_FALSE(Analytics::GetUserProperty("user_group")) << "none before the replay";
    RunFrames(1);
    EXPECT_EQ(Analytics::GetUserProperty("user_group"), "7");
    std::vector<std::string> order;
    for (const json& call : Calls("analytics", "user_property")) order.push_back(call["name"]);
    // Compares only the first two records, since the start may set further properties after the
    // replayed ones.
    order.resize(2);
    EXPECT_EQ(order, (std::vector<std::string>{"first_version", "user_group"})) << "in stored order";
}

TEST_F(AnalyticsTest, AStoredTextThatDoesNotReadCountsAsNoStoredProperties) {
    // The array and the quoted text are valid JSON but not objects, so the reader has to check the
    // type as well as the syntax.
    for (const char* stored : {"{not json", "[1, 2]", "", "\"text\""}) {
        PlayerPrefs::SetString(BaseAnalyticsManager::USER_PROPERTIES_KEY, stored);
        EXPECT_TRUE(BaseAnalyticsManager::GetSavedUserProperties().empty()) << stored;
    }
}

// The user-property rules, with settings served by the remote configuration.
class UserPropertyTest : public AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        // Served before the start, because a value counts from the next fetch and StartAnalytics
        // runs the frames for the first one. "mood" goes to the vendor and has its changes logged;
        // "quiet" is only kept locally.
        Serve("OST_user_property_configs",
              R"({"mood": {"isProperty": true, "logChanges": true}, "quiet": {"isProperty": false}})");
        StartAnalytics();
        // Added after the start, so the properties that the start itself sets do not show up in
        // heard.
        Analytics::AddUserPropertyChangeListener({"Heard", [this](std::string name) { heard.push_back(name); }});
    }
    static std::string Stored() { return PlayerPrefs::GetString(BaseAnalyticsManager::USER_PROPERTIES_KEY, ""); }

    std::vector<std::string> heard;
};

TEST_F(UserPropertyTest, AnUnconfiguredOrEmptyPropertyIsClearedAndForgotten) {
    Log::SetLogRate(LogLevel::Warning);
    Analytics::SetUserProperty("mood", "happy");
    // Drops the entry made by the set above, so that heard shows only what the loop causes.
    heard.clear();
    // Two ways to the same outcome: a value for a name missing from the served settings, and an
    // empty value for a name that is in them.
    for (const auto& [name, value] : {std::pair{"unknown", "x"}, std::pair{"mood", ""}}) {
        Analytics::SetUserProperty(name, value);
        EXPECT_EQ(Properties(name).back(), nullptr) << name << ": cleared at the vendor";
        EXPECT_EQ(console.WithFirstLine(std::string("OSTREL/DATA: ") + name + " is a null user property").size(), 1u);
        EXPECT_FALSE(Analytics::GetUserProperty(name)) << name;
    }
    EXPECT_EQ(Stored().find("mood"), std::string::npos) << "removed from the store";
    EXPECT_TRUE(heard.empty()) << "no change listener";
}

TEST_F(UserPropertyTest, AChangeIsSentAndTheListenersHearEverySet) {
    Analytics::SetUserProperty("mood", "happy");
    // The same value again still reaches the vendor and the listeners; only the UP_changed event
    // is held back, which is why four sets give two such events.
    Analytics::SetUserProperty("mood", "happy");
    Analytics::SetUserProperty("mood", "sad");
    Analytics::SetUserProperty("quiet", "1");
    EXPECT_EQ(Events("UP_changed_mood"),
              (std::vector<json>{json::parse(R"({"value":"happy"})"), json::parse(R"({"value":"sad","old":"happy"})")}))
        << "the first set has no old value; the same value again sends nothing";
    EXPECT_EQ(heard, (std::vector<std::string>{"mood", "mood", "mood", "quiet"}));
    EXPECT_EQ(Properties("mood"), (std::vector<json>{"happy", "happy", "sad"}));
    EXPECT_TRUE(Properties("quiet").empty()) << "not a vendor property";
    EXPECT_EQ(Analytics::GetUserProperty("quiet"), "1");
    EXPECT_NE(Stored().find(R"("quiet":"1")"), std::string::npos);
}

// Properties attached to events by the settings' targets.
class AttachedPropertyTest : public AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        // "level_start" matches both targets of "mood", the wildcard and the exact name. "unset"
        // targets every event but is never given a value, so it must not show up anywhere.
        Serve("OST_user_property_configs", R"({
            "mood": {"targetEvents": ["level_*", "level_start"]},
            "unset": {"targetEvents": ["*"]},
            "luck": {"targetEvents": ["bonus"]}})");
        StartAnalytics();
        Analytics::SetUserProperty("mood", "happy");
        Analytics::SetUserProperty("luck", "7");
    }
};

TEST_F(AttachedPropertyTest, MatchingEventsCarryTheValuedPropertiesOncePerMatchingTarget) {
    // The "Event is logged" line checked below is written at the info level.
    ShowInfo();
    Analytics::LogEvent("level_start", {EventParam("id", 1)});
    Analytics::LogEvent("bonus");
    Analytics::LogEvent("other", {EventParam("id", 2)});
    // The vendor's record keeps the parameters as members of one object, so the doubled UP_mood
    // shows once here; only the log line reveals that it was attached twice.
    EXPECT_EQ(Events("level_start")[0], json::parse(R"({"id":1,"UP_mood":"happy"})"));
    EXPECT_EQ(console.WithFirstLine(R"(OSTREL/DATA: Event is logged: level_start ([{"key":"id","value":1},)"
                                    R"({"key":"UP_mood","value":"happy"},{"key":"UP_mood","value":"happy"}]))")
                  .size(),
              1u)
        << "two matching targets attach it twice; a property without a value none";
    EXPECT_EQ(Events("bonus")[0], json::parse(R"({"UP_luck":"7"})")) << "a name-only event carries its properties";
    EXPECT_EQ(Events("other")[0], json::parse(R"({"id":2})"));
}

TEST_F(AttachedPropertyTest, WhatAnEventCarriesIsWorkedOutOncePerRun) {
    // Fixes what "bonus" carries for the rest of the run: UP_luck, by the settings from SetUp.
    Analytics::LogEvent("bonus");
    // The new settings aim "mood" at both events and no longer mention "luck". A fresh look at
    // "bonus" would therefore give UP_mood, and the check below tells the two cases apart.
    Serve("OST_user_property_configs", R"({"mood": {"targetEvents": ["bonus", "prize"]}})");
    Velmo::Ostrel::GameData::RemoteConfigManager::Fetch();
    RunFrames(61, 1.0);  // the announcement 60 s after the start reads the new values
    Analytics::LogEvent("bonus");
    Analytics::LogEvent("prize");
    EXPECT_EQ(Events("bonus")[1], json::parse(R"({"UP_luck":"7"})")) << "as first worked out";
    EXPECT_EQ(Events("prize")[0], json::parse(R"({"UP_mood":"happy"})")) << "a new event by the new settings";
}

TEST_F(AnalyticsTest, ListenersOfAnEventHearTheCallersParametersOnceItIsSent) {
    // With a rate of 0 the event is not sent, so its listener must stay silent.
    Serve("OST_event_sample_rate", R"({"skipped": 0})");
    StartAnalytics();
    std::vector<json> heard;
    const Listener listener("Heard", [&](const std::vector<EventParam>& parameters) {
        heard.push_back(json::parse(EventParam::ToJson(parameters)));
    });
    Analytics::AddEventSentListener("level_start", listener);
    Analytics::AddEventSentListener("skipped", listener);
    Analytics::LogEvent("level_start", {EventParam("id", 3)});
    Analytics::LogEvent("level_start");
    Analytics::LogEvent("skipped");
    Analytics::RemoveEventSentListener("level_start", listener);
    // Logged after the removal, so it adds no entry: "level_start" is logged three times but heard
    // twice, the second time with an empty list.
    Analytics::LogEvent("level_start");
    EXPECT_EQ(heard, (std::vector<json>{json::parse(R"([{"key":"id","value":3}])"), json::array()}))
        << "without the attached properties; a name-only event with none; a skipped one not at all";
}

TEST_F(AnalyticsTest, ASampledOutEventIsSkippedWithALine) {
    // "dropped" has no entry of its own and falls back to the default of 0, while "kept" overrides
    // it with 100.
    Serve("OST_event_sample_rate", R"({"default": 0, "kept": 100})");
    StartAnalytics();
    ShowInfo();
    Analytics::LogEvent("dropped", {EventParam("id", 1)});
    Analytics::LogEvent("kept");
    EXPECT_EQ(EventNames().back(), "kept");
    EXPECT_TRUE(Events("dropped").empty());
    EXPECT_EQ(console.WithFirstLine("OSTREL/DATA: Skipped logging event dropped because of log rate cap.").size(), 1u);
}

TEST_F(AnalyticsTest, PurchasesAndAdRevenueGoOutWithTheirParametersInOrder) {
    StartAnalytics();
    Analytics::LogIAPEvent("t-1", "coins_small", 1.5f, "EUR", 2.25f, 2);
    Analytics::LogAdImpressionEvent("max", "network", "unit", "INTER", 0.0125, "USD");
    Analytics::LogAdImpressionEvent("max", "network", "unit", "BANNER", std::nullopt, "USD");
    // at(0) throws when no event was recorded, so the test fails cleanly instead of reading an
    // empty vector.
    const json iap = Events("IAP").at(0);
    // Both sides go through dump, so the numbers are formatted alike and the order of the members
    // counts. 1.5 and 2.25 have exact float forms, so widening them to double does not change the
    // text.
    EXPECT_EQ(iap.dump(), json::parse(R"({"name":"coins_small","usd":2.25,"value":1.5,"currency":"EUR",)"
                                      R"("transaction_id":"t-1","store":"PlayStore","count":2})")
                              .dump());
    EXPECT_EQ(Events("ad_impression")[0].dump(),
              R"({"ad_platform":"max","ad_source":"network","ad_unit_name":"unit","ad_format":"INTER","value":0.0125,"currency":"USD"})");
    // Five of the six parameters remain, because the revenue was given as nullopt.
    EXPECT_EQ(Events("ad_impression")[1].size(), 5u) << "no value, no parameter";
}

TEST_F(AnalyticsTest, StructuredValuesAndBooleansReachTheVendorAsText) {
    StartAnalytics();
    // The list goes in as a structured value and must come out as its JSON text, with the quotes
    // inside it escaped.
    const auto list = Velmo::Ostrel::Tools::OstrelJson::Deserialize(R"([1,"two"])");
    // 1 << 40 is 1099511627776, which does not fit into 32 bits, so a narrowing on the way to the
    // vendor would change the number.
    Analytics::LogEvent("mixed", {EventParam("list", list), EventParam("on", EventParam::Value(false)),
                                  EventParam("big", std::int64_t{1} << 40)});
    EXPECT_EQ(Events("mixed")[0], json::parse(R"({"list":"[1,\"two\"]","on":"false","big":1099511627776})"));
}

TEST_F(AnalyticsTest, TheVendorsStartSetsTheInstallationIdAndSendsTheHashedDeviceIdOnAFirstOpen) {
    // Set before the start, since the line with the hashed id is written while the vendor starts.
    ShowInfo();
    Velmo::Ostrel::Core::AppPauseTracker::Init();
    Velmo::Ostrel::Core::SessionTracker::Init();
    StartAnalytics();
    const std::string hash =
        Velmo::Ostrel::Tools::Hash::GetSHA256Hash(Platform::SystemInfo::DeviceUniqueIdentifier());
    EXPECT_EQ(console.WithFirstLine("OSTREL/DATA: Firebase hashed device ID: " + hash).size(), 1u);
    ASSERT_EQ(Events("device_id_hash").size(), 1u);
    EXPECT_EQ(Events("device_id_hash")[0], json({{"id", hash}}));
    EXPECT_EQ(Properties("installation_id"), std::vector<json>{AnalyticsVendor::InstallationId()});
    EXPECT_EQ(Analytics::GetUserProperty("installation_id"), AnalyticsVendor::InstallationId());
    EXPECT_EQ(Analytics::GetServiceLog(), "Firebase Analytics initialized: True");

    // The vendor's records outlive the restart, so the checks below cover both runs: a total of
    // one "device_id_hash" means that the second start sent none, and front and back compare the
    // id of the first run with that of the latest.
    RestartEngine();
    ResetLifecycle();
    ResetDataServices();
    Velmo::Ostrel::Core::AppPauseTracker::Init();
    Velmo::Ostrel::Core::SessionTracker::Init();
    StartAnalytics();
    EXPECT_TRUE(Events("device_id_hash").size() == 1u) << "not on a later start";
    EXPECT_EQ(Properties("installation_id").back(), Properties("installation_id").front())
        << "the same id for the data folder";
}

TEST_F(AnalyticsTest, AFailedOrCancelledInstallationIdSetsNothing) {
    for (AnalyticsVendor::TaskStatus answer : {AnalyticsVendor::TaskStatus::Faulted, AnalyticsVendor::TaskStatus::Cancelled}) {
        RestartEngine();
        ResetDataServices();
        // Chosen before StartAnalytics, whose frames carry the request for the id and its answer.
        AnalyticsVendor::Instance().SetInstallationIdAnswer(answer);
        StartAnalytics();
        EXPECT_TRUE(Properties("installation_id").empty());
        // back() picks the answer of this pass, because the record of the pass before is still in
        // the list.
        EXPECT_EQ(Calls("analytics", "answer").back()["status"],
                  answer == AnalyticsVendor::TaskStatus::Faulted ? "faulted" : "cancelled");
    }
}

TEST_F(AnalyticsTest, AnExceptionReportedOnAWorkerIsRecordedOnTheMainThread) {
    // The dispatcher drains nothing before its Init, so work handed over from a worker would stay
    // in its queue.
    Velmo::Ostrel::Tools::Misc::MainThreadDispatcher::Init();
    StartAnalytics();
    std::thread worker([] { Analytics::LogException(std::make_exception_ptr(std::runtime_error("from a worker"))); });
    // Joined first, so LogException has returned on the worker by the time the empty record is
    // checked.
    worker.join();
    EXPECT_TRUE(Calls("analytics", "exception").empty()) << "not on the worker";
    RunFrames(2);
    ASSERT_EQ(Calls("analytics", "exception").size(), 1u);
    EXPECT_EQ(Calls("analytics", "exception")[0]["message"], "from a worker");
}

// A build without the analytics adapter.
class PlaceholderAnalyticsTest : public AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        // Taken out before the first use of Analytics in the test, so that the choice of manager
        // falls back to the placeholder.
        TypeRegistry::Unregister(FirebaseAnalyticsManager::AdapterType());
    }
    void TearDown() override {
        // The registry is shared by the whole test program, so without this step later tests would
        // run against the placeholder too.
        TypeRegistry::Register<FirebaseAnalyticsManager>(FirebaseAnalyticsManager::Module);
        AnalyticsTest::TearDown();
    }
};

TEST_F(PlaceholderAnalyticsTest, EveryCallOnlyLogs) {
    Log::SetLogRate(LogLevel::Info);
    Analytics::Init();
    LogOneOfEach();
    Analytics::Instance().SetUserId("id");
    Analytics::LogIAPEvent("t", "p", 1, "EUR", 1, 1);
    Analytics::LogAdImpressionEvent("max", "s", "u", "f", 1.0, "USD");
    RunFrames(1);
    // On a pointer, dynamic_cast gives null for a different type, so this shows which manager was
    // chosen and not merely that one exists.
    EXPECT_NE(dynamic_cast<Velmo::Ostrel::GameData::AnalyticsManagerPlaceholder*>(&Analytics::Instance()), nullptr);
    EXPECT_TRUE(VendorCalls("analytics").empty());
    for (const char* line :
         {"OSTREL/DATA: Event second_event cannot be logged. Reason: AnalyticsPlaceholder",
          "OSTREL/DATA: User property user_group cannot be set. Reason: AnalyticsPlaceholder",
          "OSTREL/DATA: User ID cannot be set. Reason: AnalyticsPlaceholder",
          "OSTREL/DATA: Custom key last_step cannot be set. Reason: AnalyticsPlaceholder",
          "OSTREL/DATA: Message cannot be logged. Reason: AnalyticsPlaceholder",
          "OSTREL/DATA: IAP Event cannot be logged. Reason: AnalyticsPlaceholder",
          "OSTREL/DATA: Ad Impression Event cannot be logged. Reason: AnalyticsPlaceholder",
          "OSTREL/EXEC: Exception occurred:"})
        EXPECT_EQ(console.WithFirstLine(line).size(), 1u) << line;
    EXPECT_EQ(Analytics::GetAppId(), "");
    EXPECT_EQ(Analytics::GetServiceLog(), "AnalyticsPlaceholder");
    // The placeholder counts as initialized although it sends nothing, so this flag does not tell
    // whether events reach a vendor.
    EXPECT_TRUE(Analytics::Instance().IsInitialized());
}

class DevelopmentAnalyticsTest : public AnalyticsTest {
protected:
    // Set in the constructor, so the flag already holds when SetUp runs.
    DevelopmentAnalyticsTest() { developmentBuild = true; }
};

TEST_F(DevelopmentAnalyticsTest, ADevelopmentBuildSendsNoEventsButTheRest) {
    Velmo::Ostrel::Core::Internal::Initializer::SplashInitializeSystems();
    Velmo::Ostrel::Core::AppPauseTracker::Init();
    Velmo::Ostrel::Core::SessionTracker::Init();
    Analytics::Init();
    RunFrames(1);
    int heard = 0;
    Analytics::AddEventSentListener("first_event", Listener("Heard", [&](const std::vector<EventParam>&) { ++heard; }));
    LogOneOfEach();
    std::vector<std::string> names;
    for (const json& call : Testing::OrderedVendorCalls("analytics")) names.push_back(call["call"]);
    // The whole list is compared here, without cutting it, so an extra vendor call fails the test.
    // The only "event" in it comes from the start; the two logged by LogOneOfEach are absent.
    EXPECT_EQ(names, (std::vector<std::string>{"init", "event", "user_property", "installation_id", "user_property",
                                                "custom_key", "log", "exception"}))
        << "the hashed device id of a first open is sent all the same, and the session count replayed";
    EXPECT_EQ(Calls("analytics", "event")[0]["name"], "device_id_hash");
    // The line is written even though the event is held back, so in a development build it does
    // not prove that anything was sent.
    EXPECT_EQ(console.WithFirstLine("OSTREL/DATA: Event is logged: first_event").size(), 1u);
    EXPECT_EQ(heard, 0) << "no listeners for an event not sent";
}

}  // namespace
}  // namespace SdkTests
