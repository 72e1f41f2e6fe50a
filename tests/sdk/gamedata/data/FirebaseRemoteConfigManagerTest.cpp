// Remote configuration over the simulated remote-configuration service: the values of its settings
// file and those given from C++ (the program's --remote-config) become what lookups find once the
// first fetch has answered, and the cache of the next start; a fetch that fails or serves nothing
// leaves the shipped defaults.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/storage/PlayerPrefs.h"
#include "platform/vendors/VendorSettings.h"
#include "platform/vendors/remoteconfig/RemoteConfigVendor.h"
#include "sdk/gamedata/AnalyticsTest.h"
#include "sdk/gamedata/internal/BaseRemoteConfigManager.h"

namespace SdkTests {
namespace {

using Platform::Vendors::VendorSettings;
using Velmo::Ostrel::Tools::Internal::Action;
using Velmo::Ostrel::Tools::Internal::Listener;
using Platform::Vendors::RemoteConfigVendor;
using Velmo::Ostrel::GameData::RemoteConfigManager;
using Velmo::Ostrel::GameData::Internal::BaseRemoteConfigManager;

// Tests write settings, serve values and register listeners before StartAnalytics, because the
// fetch starts inside it and, unless the outcome is late or never, has been answered by the time
// it returns.
class RemoteConfigServiceTest : public AnalyticsTest {
protected:
    // Puts the settings file beside the service's call log and overwrites any earlier one. The
    // temporary stream is destroyed at the end of its statement, so the text is on disk before the
    // test goes on.
    static void WriteSettings(const std::string& text) {
        const std::filesystem::path file =
            VendorSettings::CallLogPath("remote-config").parent_path() / "remote-config.json";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::trunc) << text;
    }
    // The crash reporter's keys as the analytics vendor last got them.
    std::string CustomKey(const std::string& key) const {
        // The marker tells a key that was never sent from one sent with an empty value. The loop
        // has no early exit, so the latest record for the key wins.
        std::string value = "(none)";
        for (const json& record : Calls("analytics", "custom_key"))
            if (record["key"] == key) value = record["value"];
        return value;
    }
    // What the boolean and the plain fetch listeners heard, in order ("true", "false", "success").
    void Listen() {
        // The boolean listener is added first, yet a good fetch is heard as "success" and then
        // "true". The order in heard is therefore the manager's order of announcing, not the order
        // of registration.
        RemoteConfigManager::AddFetchListener(Listener<bool>("heard", [this](bool succeeded) {
            heard.push_back(succeeded ? "true" : "false");
        }));
        RemoteConfigManager::AddFetchListener(Action("succeeded", [this] { heard.push_back("success"); }));
    }
    // The app goes to the background after that many hours of realtime (one frame), and comes
    // back.
    void BackgroundAfterHours(double hours) {
        // The second argument is the length of a frame in seconds, so 1.1 hours is one frame of
        // 3960 s. The frames after the pause let a refetch be answered before the caller looks at
        // the values.
        RunFrames(1, hours * 3600);
        Engine().SetPause(true);
        RunFrames(1);
        Engine().SetPause(false);
        RunFrames(2);
    }
    // Counts calls in the log, which outlives RestartEngine: a test that starts twice sees the
    // fetches of both runs added up.
    std::size_t Fetches() const { return Calls("remote-config", "fetch").size(); }

    std::vector<std::string> heard;
};

TEST_F(RemoteConfigServiceTest, TheFilesValuesAndThoseGivenFromCodeAreFoundOnceFetchedAndAtTheNextStart) {
    WriteSettings(R"({"values": {"OST_force_update": "3", "OST_rules": {"a": [1, 2]}, "OST_both": "file"}})");
    Serve("OST_both", "command line");
    RemoteConfigManager::EarlyInit();
    // The answer is 0 and not the -1 passed in, so the key was found among the shipped defaults;
    // -1 would mean that it was found nowhere.
    EXPECT_EQ(RemoteConfigManager::GetIntValue("OST_force_update", -1), 0) << "the shipped default before the fetch";
    StartAnalytics();
    EXPECT_EQ(RemoteConfigManager::FetchStatus(), std::optional<bool>(true));
    EXPECT_EQ(RemoteConfigManager::GetIntValue("OST_force_update", -1), 3);
    EXPECT_EQ(RemoteConfigManager::GetStringValue("OST_rules", ""), R"({"a":[1,2]})") << "a JSON value as its text";
    // The same key is in the file with the value "file"; the value given from code wins over it.
    EXPECT_EQ(RemoteConfigManager::GetStringValue("OST_both", ""), "command line");
    EXPECT_EQ(RemoteConfigManager::LastSuccessfulFetchVersion(), "1.0.0");

    // After these resets only EarlyInit runs, without StartAnalytics, so no new fetch can supply
    // the values. The 3 found below, where the shipped default is 0, has to come from the stored
    // cache.
    RestartEngine();
    ResetLifecycle();
    ResetDataServices();
    RemoteConfigManager::EarlyInit();
    EXPECT_EQ(RemoteConfigManager::GetIntValue("OST_force_update", -1), 3) << "the last fetch's values, kept";
    EXPECT_EQ(RemoteConfigManager::GetStringValue("OST_both", ""), "command line");
}

// One way for a fetch to bring no values. The settings are the raw text of the file, so a row can
// hold text that is not JSON, and lastFetch is the value expected under the key last_rc_fetch.
struct UnservedCase {
    const char* name;
    const char* outcome;
    const char* settings;
    const char* lastFetch;
};
// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// its type. Without it a failing case would be printed as the bytes of the struct.
void PrintTo(const UnservedCase& c, std::ostream* out) { *out << c.name; }

// Uses WithParamInterface because the fixture already derives from ::testing::Test; TestWithParam
// would bring in a second copy of that base.
class RemoteConfigUnservedTest : public RemoteConfigServiceTest, public ::testing::WithParamInterface<UnservedCase> {};

TEST_P(RemoteConfigUnservedTest, TheShippedDefaultsStay) {
    WriteSettings(GetParam().settings);
    VendorSettings::ChooseOutcome("remote-config", GetParam().outcome);
    StartAnalytics();
    EXPECT_EQ(RemoteConfigManager::FetchStatus(), std::optional<bool>(false));
    EXPECT_EQ(RemoteConfigManager::GetIntValue("OST_force_update", -1), 0);
    // The reporter gets several keys, so all the records are scanned, and the |= keeps a match
    // once one is found.
    bool reported = false;
    for (const json& key : Calls("analytics", "custom_key"))
        reported |= key["key"] == "last_rc_fetch" && key["value"] == GetParam().lastFetch;
    EXPECT_TRUE(reported) << "the crash reporter's key last_rc_fetch is " << GetParam().lastFetch;
}

// The two rows fail differently. The first fetch reports an error although the file holds a 3; the
// second is answered with success but its file yields no values, so last_rc_fetch says "success"
// while FetchStatus is still false.
INSTANTIATE_TEST_SUITE_P(Cases, RemoteConfigUnservedTest,
                         ::testing::Values(UnservedCase{"AFailedFetch", "failure-error",
                                                        R"({"values": {"OST_force_update": "3"}})", "Error"},
                                           UnservedCase{"AnUnreadableFile", "success", "{not json", "success"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigServiceTest, TheSettingsGoOnceThenTheFetchAndItsValuesBecomeTheCache) {
    WriteSettings(R"({"values": {"OST_force_update": "2", "OST_empty": ""}})");
    StartAnalytics();
    const std::vector<json> calls = Testing::OrderedVendorCalls("remote-config");
    // An assertion that ends the test, because the lines below index the vector up to 3 and would
    // read past its end if a call were absent.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0], json::parse(R"({"call":"settings","fetch_timeout_ms":60000,"minimum_fetch_interval_ms":0})"));
    EXPECT_EQ(calls[1], json::parse(R"({"call":"answer","to":"settings"})"));
    EXPECT_EQ(calls[2], json::parse(R"({"call":"fetch"})"));
    EXPECT_EQ(calls[3],
              json::parse(R"({"call":"answer","to":"fetch","status":"success","keys":["OST_force_update","OST_empty"]})"));
    // The cache is the serialized form of what was fetched, in the order of the file. The empty
    // OST_empty is stored too, not dropped.
    EXPECT_EQ(Platform::PlayerPrefs::GetString(BaseRemoteConfigManager::LAST_FETCHED_KEY, ""),
              BaseRemoteConfigManager::SerializeValues(RemoteConfigVendor::Values{{"OST_force_update", "2"}, {"OST_empty", ""}}));
    // 61 frames of one second each pass the 60 s mark. A second settings call would show that the
    // announcement had configured the service again.
    RunFrames(61, 1);
    EXPECT_EQ(Calls("remote-config", "settings").size(), 1u) << "the 60 s announcement applies nothing again";
}

// One outcome of the service and all that follows from it. "(none)" in lastFetch or fetchEmpty
// means that the key is never sent, and line is the console's text after its "OSTREL/DATA: "
// prefix.
struct OutcomeCase {
    const char* name;
    const char* outcome;
    const char* values;
    std::optional<bool> status;
    const char* lastFetch;
    const char* fetchEmpty;
    std::vector<std::string> heard;
    const char* line;
};
void PrintTo(const OutcomeCase& c, std::ostream* out) { *out << c.name; }

// A success counts only if some value is not empty: with k and j both "" the vendor's answer is
// "success" and rc_fetch_empty is "true", yet the status is false and the listeners hear only
// "false". A pending fetch also ends as false, but sends none of the reporter's keys.
const OutcomeCase outcomeCases[] = {
    {"ASuccess", "success", R"({"k": "1"})", true, "success", "false", {"success", "true"}, "Remote config fetch completed"},
    {"ASuccessOfEmptyValues", "success", R"({"k": "", "j": ""})", false, "success", "true", {"false"},
     "Remote config fetch completed"},
    {"AnInvalidFetch", "failure-invalid", R"({"k": "1"})", false, "Invalid", "(none)", {"false"},
     "Remote config fetch failed"},
    {"AThrottledFetch", "failure-throttled", R"({"k": "1"})", false, "Throttled", "(none)", {"false"},
     "Remote config fetch failed"},
    {"AnErrorFetch", "failure-error", R"({"k": "1"})", false, "Error", "(none)", {"false"}, "Remote config fetch failed"},
    {"APendingFetch", "pending", R"({"k": "1"})", false, "(none)", "(none)", {"false"}, "Remote config fetch is pending"},
};

class RemoteConfigOutcomeTest : public RemoteConfigServiceTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(RemoteConfigOutcomeTest, BecomesTheStatusTheCrashReporterKeysAndTheAnnouncement) {
    const OutcomeCase& c = GetParam();
    ShowInfo();
    // Builds the file from the row, for example {"outcome": "success", "values": {"k": "1"}}; here
    // the outcome comes from the file and not from ChooseOutcome.
    WriteSettings(std::string(R"({"outcome": ")") + c.outcome + R"(", "values": )" + c.values + "}");
    // An older version is stored first so that the key last_rc_fetch_version can show which one is
    // reported: 1.0.0 after a success, even one with empty values, and the stored 0.9.0 after a
    // failure.
    Platform::PlayerPrefs::SetString(RemoteConfigManager::LAST_SUCCESSFUL_FETCH_VERSION, "0.9.0");
    Listen();
    StartAnalytics();
    EXPECT_EQ(RemoteConfigManager::FetchStatus(), c.status);
    EXPECT_EQ(CustomKey("last_rc_fetch"), c.lastFetch);
    EXPECT_EQ(CustomKey("last_rc_fetch_version"),
              std::string(c.lastFetch) == "success" ? "1.0.0" : std::string(c.lastFetch) == "(none)" ? "(none)" : "0.9.0");
    EXPECT_EQ(CustomKey("rc_fetch_empty"), c.fetchEmpty);
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(console.WithFirstLine(std::string("OSTREL/DATA: ") + c.line).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoteConfigOutcomeTest, ::testing::ValuesIn(outcomeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The answer comes after the 60 s mark and within the 31 s that follow. The minute's "false" is
// only an announcement: FetchStatus stays unknown until the real answer, which is then announced
// in full, so listeners must cope with being told twice.
TEST_F(RemoteConfigServiceTest, AnAnswerAfterTheMinuteIsHeardAfterTheFalseOfTheMinute) {
    Serve("k", "1");
    VendorSettings::ChooseOutcome("remote-config", "late");
    Listen();
    StartAnalytics();
    EXPECT_EQ(RemoteConfigManager::FetchStatus(), std::nullopt);
    RunFrames(60, 1);
    EXPECT_EQ(heard, std::vector<std::string>{"false"}) << "the minute passed without a result";
    EXPECT_EQ(RemoteConfigManager::FetchStatus(), std::nullopt);
    RunFrames(31, 1);
    EXPECT_EQ(RemoteConfigManager::FetchStatus(), std::optional<bool>(true));
    EXPECT_EQ(heard, (std::vector<std::string>{"false", "success", "true"}));
    EXPECT_EQ(RemoteConfigManager::GetIntValue("k", 0), 1);
}

TEST_F(RemoteConfigServiceTest, AFetchThatNeverAnswersLeavesTheStatusUnknownAndTheListenersHearFalse) {
    VendorSettings::ChooseOutcome("remote-config", "never");
    Listen();
    StartAnalytics();
    // Two minutes pass, and the single "false" expected below shows that the announcement is not
    // repeated each minute.
    RunFrames(120, 1);
    EXPECT_EQ(RemoteConfigManager::FetchStatus(), std::nullopt);
    EXPECT_EQ(heard, std::vector<std::string>{"false"});
}

// The hours are the realtime that passes between the start, with its first fetch, and the move to
// the background.
struct RefetchCase {
    const char* name;
    std::optional<int> interval;  // none: the shipped one (12)
    double hours;
    bool refetches;
};
void PrintTo(const RefetchCase& c, std::ostream* out) { *out << c.name; }

const RefetchCase refetchCases[] = {
    {"NoIntervalAndMoreThanAnHour", 0, 1.1, true},
    {"NoIntervalWithinTheHour", 0, 0.9, false},
    {"ThirtyHoursAfterThirtyOne", 30, 31.2, true},
    {"ThirtyHoursAfterThirtyAndAHalf", 30, 30.5, false},
    {"TheShippedTwelveAfterThirteen", std::nullopt, 13.1, true},
    {"TheShippedTwelveAfterTwelveAndAHalf", std::nullopt, 12.5, false},
};

class RemoteConfigRefetchTest : public RemoteConfigServiceTest, public ::testing::WithParamInterface<RefetchCase> {};

TEST_P(RemoteConfigRefetchTest, GoingToTheBackgroundRefetchesWhenTheLastFetchIsOlderThanTheInterval) {
    Serve("k", "1");
    // The interval is itself a remote value, served as text under its own key. When the row gives
    // none, nothing is served and the shipped default applies.
    if (GetParam().interval) Serve("OST_rc_fetch_interval", std::to_string(*GetParam().interval));
    StartAnalytics();
    ASSERT_EQ(Fetches(), 1u);
    BackgroundAfterHours(GetParam().hours);
    EXPECT_EQ(Fetches(), GetParam().refetches ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoteConfigRefetchTest, ::testing::ValuesIn(refetchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigServiceTest, ARefetchStoresTheNewValuesAndTellsThePeriodicListenersAMinuteLater) {
    Serve("k", "1");
    Serve("OST_rc_fetch_interval", "0");
    Listen();
    int periodic = 0;
    RemoteConfigManager::AddPeriodicFetchListener(Action("periodic", [&periodic] { ++periodic; }));
    StartAnalytics();
    // Lets the first fetch's minute run out before heard is cleared, so that what is heard later
    // belongs to the refetch alone.
    RunFrames(61, 1);
    heard.clear();
    Serve("k", "2");
    BackgroundAfterHours(2);
    EXPECT_EQ(RemoteConfigManager::GetIntValue("k", 0), 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"success", "true"})) << "announced again after the refetch";
    // The other value served is "0" and neither key contains a 2, so a "2" in the cache text can
    // only be the new value of k.
    EXPECT_NE(Platform::PlayerPrefs::GetString(BaseRemoteConfigManager::LAST_FETCHED_KEY, "").find("2"),
              std::string::npos);
    // Still 0 although a minute has passed since the first fetch: that one does not call the
    // periodic listeners. Only the refetch does, and only once its own minute is over.
    EXPECT_EQ(periodic, 0);
    RunFrames(61, 1);
    EXPECT_EQ(periodic, 1);
}

TEST_F(RemoteConfigServiceTest, AFetchTimeThatCannotBeReadRefetchesWithAHandledError) {
    ShowInfo();
    StartAnalytics();
    RemoteConfigVendor::Instance().SetFetchTimeReadFails(true);
    // No time passes, so the age of the last fetch alone would never ask for a new one. A time
    // that cannot be read is treated as too old.
    BackgroundAfterHours(0);
    EXPECT_EQ(Fetches(), 2u);
    EXPECT_EQ(console.WithFirstLine("OSTREL/DATA: Handled:The last fetch time cannot be read.").size(), 1u);
}

TEST_F(RemoteConfigServiceTest, TheLastFetchTimeIsKeptForTheNextRun) {
    Serve("OST_rc_fetch_interval", "0");
    StartAnalytics();
    RestartEngine();
    ResetLifecycle();
    ResetDataServices();
    // This run's own fetch never answers: the last successful one is the first run's.
    VendorSettings::ChooseOutcome("remote-config", "never");
    StartAnalytics();
    ASSERT_EQ(Fetches(), 2u) << "one fetch in each run";
    // The interval is 0, so half an hour is too short and the further hour below brings the age to
    // about one and a half. The unanswered fetch of this run does not replace the time or the
    // status of the last success.
    BackgroundAfterHours(0.5);
    EXPECT_EQ(Fetches(), 2u);
    BackgroundAfterHours(1);
    EXPECT_EQ(Fetches(), 3u);
    EXPECT_EQ(RemoteConfigVendor::Instance().GetInfo().lastFetchStatus,
              std::optional(RemoteConfigVendor::LastFetchStatus::Success));
}

}  // namespace
}  // namespace SdkTests
