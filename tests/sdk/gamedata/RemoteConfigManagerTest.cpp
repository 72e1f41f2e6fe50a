/*
 * Exercises remote configuration from the reading of one value up to the start of the engine. The
 * tests on RemoteConfigTest set values and the fetch status by hand; those on SdkTest start the
 * engine with the shipped defaults. A value is taken from an override, else the cache, else the
 * default, and a getter then turns it into its type or gives the caller's fallback. The fetch
 * status decides what happens to listeners: while it is unknown they are kept, afterwards they are
 * answered at once. WaitForFetch turns a known status into an announcement.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/vendors/VendorSettings.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/RemoteConfigTest.h"
#include "sdk/tools/JsonSerializable.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Core::RoutineManager;
using Velmo::Ostrel::Core::Internal::Initializer;
using Velmo::Ostrel::GameData::Analytics;
using Velmo::Ostrel::Tools::JsonArray;
using Velmo::Ostrel::Tools::JsonDictionary;
using Velmo::Ostrel::Tools::Internal::Action;
using Velmo::Ostrel::Tools::Internal::Listener;
using Manager = Velmo::Ostrel::GameData::RemoteConfigManager;
using Base = Velmo::Ostrel::GameData::Internal::BaseRemoteConfigManager;

// The initial values differ from zero and empty text, so a test can see which members the text set
// and which it left alone.
struct Connectivity {
    int interval = 5;
    std::string label = "default";

    OSTREL_JSON_RECORD(Connectivity) {
        record.Field("interval", &Connectivity::interval);
        record.Field("label", &Connectivity::label);
    }
};

// ---- Typed getters ----

struct TypedCase {
    const char* name;
    std::optional<std::string> value;  // none: the key is nowhere
    // Takes the key and runs inside the test, after the values are loaded, not when the table is
    // built.
    std::function<void(const char* key)> check;
};
void PrintTo(const TypedCase& c, std::ostream* out) { *out << c.name; }

// A present text that is no known true word reads as false even when the default is true, whereas
// an unreadable number gives the default. 2147483648 is one past the largest int, so it counts as
// unreadable. The comma in "1,5" is dropped, which gives 15 and not 1.5.
const TypedCase typedCases[] = {
    {"BoolWordsAreTrimmedAndAnyCase", " ON ", [](const char* k) { EXPECT_TRUE(Manager::GetBoolValue(k, false)); }},
    {"BoolTrue", "TRUE", [](const char* k) { EXPECT_TRUE(Manager::GetBoolValue(k, false)); }},
    {"BoolOne", "1", [](const char* k) { EXPECT_TRUE(Manager::GetBoolValue(k, false)); }},
    {"BoolOtherWordsAreFalse", "yes", [](const char* k) { EXPECT_FALSE(Manager::GetBoolValue(k, true)); }},
    {"BoolOfNothingIsTheDefault", std::nullopt, [](const char* k) { EXPECT_TRUE(Manager::GetBoolValue(k, true)); }},
    {"IntWithBlanksAndSign", " +42 ", [](const char* k) { EXPECT_EQ(Manager::GetIntValue(k, -1), 42); }},
    {"IntNegative", "-3", [](const char* k) { EXPECT_EQ(Manager::GetIntValue(k, -1), -3); }},
    {"IntWithAPointIsTheDefault", "1.0", [](const char* k) { EXPECT_EQ(Manager::GetIntValue(k, -1), -1); }},
    {"IntPastTheRangeIsTheDefault", "2147483648", [](const char* k) { EXPECT_EQ(Manager::GetIntValue(k, -1), -1); }},
    {"IntOfEmptyTextIsTheDefault", "", [](const char* k) { EXPECT_EQ(Manager::GetIntValue(k, -1), -1); }},
    {"FloatCommaIsAThousandsSeparator", "1,5", [](const char* k) { EXPECT_EQ(Manager::GetFloatValue(k, -1), 15.0f); }},
    {"FloatDecimal", " -0.25 ", [](const char* k) { EXPECT_EQ(Manager::GetFloatValue(k, -1), -0.25f); }},
    {"FloatExponent", "1e3", [](const char* k) { EXPECT_EQ(Manager::GetFloatValue(k, -1), 1000.0f); }},
    {"FloatOfAWordIsTheDefault", "abc", [](const char* k) { EXPECT_EQ(Manager::GetFloatValue(k, -1), -1.0f); }},
    {"StringEmptyIsReturnedAsItIs", "", [](const char* k) { EXPECT_EQ(Manager::GetStringValue(k, "d"), ""); }},
    {"StringOfNothingIsTheDefault", std::nullopt,
     [](const char* k) { EXPECT_EQ(Manager::GetStringValue(k, "d"), "d"); }},
};

class RemoteConfigTypedTest : public RemoteConfigTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(RemoteConfigTypedTest, ReadsTheValue) {
    const TypedCase& c = GetParam();
    // A case without a value loads nothing at all, which is not the same as empty text: a string
    // getter returns the empty text but replaces a missing value by the default.
    if (c.value)
        Load({{"k", *c.value}});
    else
        Load({});
    GetParam().check("k");
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoteConfigTypedTest, ::testing::ValuesIn(typedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- JSON getters ----

class RemoteConfigJsonTest : public RemoteConfigTest {
protected:
    // The analytics vendor ready, so that the crash reporter's lines are recorded.
    void SetUp() override {
        // The base fixture comes first because the analytics start needs it, and the frame after
        // Init lets the vendor become ready. Lines sent earlier might not be recorded.
        RemoteConfigTest::SetUp();
        Analytics::Init();
        RunFrames(1);
    }
    // The vendor's record also holds calls of other kinds, so only the log calls are kept, in
    // order.
    std::vector<std::string> CrashLogLines() const {
        std::vector<std::string> lines;
        for (const auto& call : VendorCalls("analytics"))
            if (call["call"] == "log") lines.push_back(call["message"]);
        return lines;
    }
};

TEST_F(RemoteConfigJsonTest, ValuesReadIntoTheirTypes) {
    Load({{"record", R"({"interval":7})"},
          {"array", R"([1, "a", {"b":2}])"},
          {"ints", "[3,4]"},
          {"dict", R"({"x":1,"y":"two"})"},
          {"intdict", R"({"x":1,"y":2})"}});

    // The same text reads into a shared pointer and, further down, into a plain record; the
    // pointer form can also be null.
    const auto record = Manager::GetJsonClass<std::shared_ptr<Connectivity>>("record");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->interval, 7);
    EXPECT_EQ(record->label, "default") << "members the text leaves out keep the constructor's values";
    EXPECT_EQ(Manager::GetJsonClass<Connectivity>("record").interval, 7);

    const JsonArray array = Manager::GetJsonArray("array");
    ASSERT_EQ(array.size(), 3u);
    EXPECT_EQ(array[1].StringValue(), "a");
    EXPECT_EQ(Manager::GetJsonArray<int>("ints"), (std::vector<int>{3, 4}));

    const JsonDictionary dict = Manager::GetJsonDictionary("dict");
    // Find gives a null pointer for a missing key, so this must stop the test before the result is
    // used.
    ASSERT_NE(dict.Find("y"), nullptr);
    EXPECT_EQ(dict.Find("y")->StringValue(), "two");
    EXPECT_EQ(Manager::GetJsonDictionary<int>("intdict"), (std::map<std::string, int>{{"x", 1}, {"y", 2}}));
    EXPECT_TRUE(CrashLogLines().empty());
}

TEST_F(RemoteConfigJsonTest, ANullResultGivesTheDefaultWithACrashReporterLine) {
    // Both texts are valid JSON that read as null: one is the word itself, the other an object
    // whose type tag is not a name.
    Load({{"k", "null"}, {"typed", R"({"__type":{"a":"x"}})"}});
    const auto fallback = std::make_shared<Connectivity>();
    fallback->interval = 9;

    // Comparing shared pointers compares addresses, so the getter must return the very object it
    // was given and not an equal one.
    EXPECT_EQ(Manager::GetJsonClass("k", fallback), fallback);
    EXPECT_EQ(Manager::GetJsonClass("typed", fallback), fallback) << "a type tag without a name reads as null";
    EXPECT_EQ(Manager::GetJsonArray("k", JsonArray{Velmo::Ostrel::Tools::JsonObject(1)}).size(), 1u);
    EXPECT_EQ(Manager::GetJsonArray<int>("k", {5}), std::vector<int>{5});
    EXPECT_TRUE(Manager::GetJsonDictionary("k").IsEmpty());
    EXPECT_EQ(Manager::GetJsonDictionary<int>("k", {{"d", 1}}), (std::map<std::string, int>{{"d", 1}}));

    // One line for each of the six calls, in their order. It names the getter, the key and the raw
    // text, and the typed and untyped forms of a getter share a name.
    EXPECT_EQ(CrashLogLines(), (std::vector<std::string>{
                                   "<GetJsonClass> Deserialized value is null: k: null",
                                   R"(<GetJsonClass> Deserialized value is null: typed: {"__type":{"a":"x"}})",
                                   "<GetJsonArray> Deserialized value is null: k: null",
                                   "<GetJsonArray> Deserialized value is null: k: null",
                                   "<GetJsonDictionary> Deserialized value is null: k: null",
                                   "<GetJsonDictionary> Deserialized value is null: k: null",
                               }));
}

TEST_F(RemoteConfigJsonTest, AnUnreadableOrMissingValueGivesTheDefaultWithoutALine) {
    // The text breaks off inside an array, so it cannot be parsed. It ends in the same default as
    // a missing key, and neither leaves a line in the crash reporter, unlike a value that reads as
    // null.
    Load({{"k", R"({"interval": [1, )"}});
    const auto fallback = std::make_shared<Connectivity>();
    EXPECT_EQ(Manager::GetJsonClass("k", fallback), fallback);
    EXPECT_EQ(Manager::GetJsonClass("missing", fallback), fallback);
    EXPECT_EQ(Manager::GetJsonArray<int>("k", {5}), std::vector<int>{5});
    EXPECT_EQ(Manager::GetJsonDictionary<int>("missing", {{"d", 1}}), (std::map<std::string, int>{{"d", 1}}));
    EXPECT_TRUE(CrashLogLines().empty());
}

TEST_F(RemoteConfigJsonTest, NothingIsKeptPerKey) {
    Load({{"k", R"({"interval":7})"}});
    EXPECT_EQ(Manager::GetJsonClass<Connectivity>("k").interval, 7);
    // The key was already read once as 7. Getting 8 now shows that the parsed record is built anew
    // from the text on each call.
    Override("k", R"({"interval":8})");
    EXPECT_EQ(Manager::GetJsonClass<Connectivity>("k").interval, 8);
}

// ---- Fetch status and listeners ----

class RemoteConfigListenerTest : public RemoteConfigTest {
protected:
    std::vector<std::string> heard;
    // The listeners are members so that the same one can be added and later removed. This one
    // hears every result with its outcome; the next hears only successes.
    Listener<bool> completed{"OnCompleted",
                             [this](bool ok) { heard.push_back(ok ? "completed:true" : "completed:false"); }};
    Action succeeded{"OnSucceeded", [this] { heard.push_back("succeeded"); }};
    Action periodic{"OnPeriodic", [this] { heard.push_back("periodic"); }};

    // Does the two steps of a finished fetch. They are separate because setting the status alone
    // calls nobody.
    void Announce(std::optional<bool> status) {
        SetStatus(status);
        Manager::Instance().InvokeCallbacks();
    }
};

TEST_F(RemoteConfigListenerTest, ListenersAddedBeforeTheFirstResultHearEveryAnnouncement) {
    Manager::AddFetchListener(completed);
    Manager::AddFetchListener(succeeded);
    // A failed result reaches only the first listener. On a success the second one is called first
    // although it was added later, and a repeated result is heard again, so the lists are not
    // emptied.
    Announce(false);
    Announce(true);
    Announce(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"completed:false", "succeeded", "completed:true", "succeeded",
                                               "completed:true"}));
}

TEST_F(RemoteConfigListenerTest, ListenersAddedOnceTheStatusIsKnown) {
    // The status must be known before the listeners are added. The first is then told false at
    // once; the second wants a success, is not called, and is not kept for a later one either.
    SetStatus(false);
    Manager::AddFetchListener(completed);
    Manager::AddFetchListener(succeeded);
    EXPECT_EQ(heard, std::vector<std::string>{"completed:false"}) << "called at once";
    Announce(true);
    EXPECT_EQ(heard, std::vector<std::string>{"completed:false"}) << "and kept by neither list";
}

TEST_F(RemoteConfigListenerTest, RemovingWorksOnlyWhileTheStatusIsUnknown) {
    Manager::AddFetchListener(completed);
    Manager::AddFetchListener(succeeded);
    Manager::RemoveFetchListener(completed);
    Announce(true);
    EXPECT_EQ(heard, std::vector<std::string>{"succeeded"});
    heard.clear();
    // The status has been known since the announcement above, so this removal is ignored and the
    // listener hears the next success too.
    Manager::RemoveFetchListener(succeeded);
    Announce(true);
    EXPECT_EQ(heard, std::vector<std::string>{"succeeded"}) << "a removal after the first result does nothing";
}

TEST_F(RemoteConfigListenerTest, PeriodicListenersHearSuccessfulRefetchesWhateverTheStatus) {
    SetStatus(false);
    // Unlike the other listeners, a periodic one is kept even when the status is already known.
    Manager::AddPeriodicFetchListener(periodic);
    // Of these three calls only the middle one is heard: here the status is false, and before the
    // last one the listener is removed.
    Manager::Instance().InvokePeriodicFetchCallbacks();
    SetStatus(true);
    Manager::Instance().InvokePeriodicFetchCallbacks();
    Manager::RemovePeriodicFetchListener(periodic);
    Manager::Instance().InvokePeriodicFetchCallbacks();
    EXPECT_EQ(heard, std::vector<std::string>{"periodic"});
}

TEST_F(RemoteConfigListenerTest, AFailingListenerDoesNotStopTheOthers) {
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Error);
    // Added first on purpose: if its exception got out of the announcement, the listener after it
    // would never be called.
    Manager::AddFetchListener(Listener<bool>("Broken", [](bool) { throw std::runtime_error("listener failed"); }));
    Manager::AddFetchListener(completed);
    Announce(false);
    EXPECT_EQ(heard, std::vector<std::string>{"completed:false"});
    EXPECT_EQ(console.Matching("Broken method is broken.").size(), 1u);
}

TEST_F(RemoteConfigListenerTest, WaitForFetchStoresTheCacheAndAnnouncesOnceTheStatusIsKnown) {
    Load({}, {{"a", "1"}, {"b", "x\ny"}});
    // Empties the stored text, so whatever is read at the end must have been written by the
    // routine.
    StoreCache("");
    Manager::AddFetchListener(completed);
    RoutineManager::Invoke(Manager::Instance().WaitForFetch());
    RunFrames(3);
    EXPECT_TRUE(heard.empty());
    SetStatus(false);
    EXPECT_TRUE(heard.empty()) << "the routine tests the status once per frame";
    RunFrames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"completed:false"});
    // The stored text is read back instead of compared, and the value with a line break shows that
    // the format carries such characters unchanged.
    EXPECT_EQ(Base::DeserializeValues(Platform::PlayerPrefs::GetString(Base::LAST_FETCHED_KEY)),
              (Base::ValueMap{{"a", "1"}, {"b", "x\ny"}}))
        << "the placeholder keeps the cache it found";
}

TEST_F(RemoteConfigListenerTest, WaitForFetchWaitsAFrameEvenWhenTheStatusIsKnown) {
    Manager::AddFetchListener(completed);
    Manager::AddFetchListener(succeeded);
    SetStatus(true);
    // The routine starts with the status already true, yet the callbacks come only with the next
    // frame, so a caller may still add listeners after starting it.
    RoutineManager::Invoke(Manager::Instance().WaitForFetch());
    EXPECT_TRUE(heard.empty());
    RunFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"succeeded", "completed:true"}));
}

TEST_F(RemoteConfigTest, TheServiceLogShowsTheStatusAndTheVersion) {
    // An unknown status and a missing version both leave the place after the colon empty.
    EXPECT_EQ(Manager::GetServiceLog(), "fetch status: \nlast successful fetch version: ");
    Platform::PlayerPrefs::SetString("OST.LastSuccessfulFetchVersion", "1.4.2");
    SetStatus(false);
    EXPECT_EQ(Manager::LastSuccessfulFetchVersion(), "1.4.2");
    EXPECT_EQ(Manager::GetServiceLog(), "fetch status: False\nlast successful fetch version: 1.4.2");
    SetStatus(true);
    EXPECT_EQ(Manager::GetServiceLog(), "fetch status: True\nlast successful fetch version: 1.4.2");
}

TEST_F(RemoteConfigTest, ThePlaceholderReportsAFailedFetchAndAnnouncesNothing) {
    Load({{"k", "d"}});
    bool called = false;
    Manager::AddFetchListener(Listener<bool>("OnCompleted", [&](bool) { called = true; }));
    // The listener was added while the status was unknown, so it is kept. Init then sets the
    // status to false without an announcement; that is left to WaitForFetch.
    Manager::Init();
    EXPECT_EQ(Manager::FetchStatus(), false);
    EXPECT_FALSE(called);
    EXPECT_EQ(Manager::Instance().GetValueInternal("k"), "d");
    // The placeholder gives empty text for an unknown key, not a missing value.
    EXPECT_EQ(Manager::Instance().GetValueInternal("missing"), "");
}

// ---- The SDK's real start-up, with the shipped resources ----

class RemoteConfigStartupTest : public SdkTest {};

TEST_F(RemoteConfigStartupTest, TheCacheWinsOverTheShippedDefaultAndAnOverrideOverBoth) {
    // Stored before the engine starts, because the cache is read during start-up. It uses the text
    // format of the real cache.
    Platform::PlayerPrefs::SetString("OST.RemoteConfig.LastFetched",
                                     RecordText({{"OST_privacy_required_progress", "8"}, {"OST_other", "x"}}));
    StartEngine();
    RunFrames(3);
    ASSERT_EQ(Manager::FetchStatus(), false) << "a fetch of no values";
    EXPECT_EQ(Manager::GetIntValue("OST_privacy_required_progress", -1), 8);
    // The fallback passed here differs from the shipped value, so the result can only have come
    // from the shipped defaults.
    EXPECT_EQ(Manager::GetStringValue("OST_consent_manager", "didomi"), "google") << "the shipped default";
    // The same key now has three values: 5 shipped, 8 in the cache and 9 here. The override counts
    // from the next read, without a restart.
    Velmo::Ostrel::Admin::RemoteConfigPanel::ModifiedParametersDict["OST_privacy_required_progress"] = "9";
    EXPECT_EQ(Manager::GetIntValue("OST_privacy_required_progress", -1), 9);
}

TEST_F(RemoteConfigStartupTest, EveryShippedDefaultResolves) {
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Error);
    StartEngine();
    // A failure while the defaults are loaded would be caught and logged, not thrown, so the
    // console is the place to look for it.
    EXPECT_TRUE(console.Matching("RemoteConfigManager.EarlyInit method is broken").empty());
    // With no defaults the loop below would check nothing and the test would pass.
    ASSERT_FALSE(Base::Defaults().empty());
    for (const auto& [key, raw] : Base::Defaults()) {
        const std::optional<std::string> value = Manager::Instance().GetValue(key);
        EXPECT_TRUE(value && !value->empty()) << key;
    }
    // The fallback of -1 would show a key that is absent or does not read as a number.
    EXPECT_EQ(Manager::GetIntValue("OST_privacy_required_progress", -1), 5);
    EXPECT_EQ(Manager::GetIntValue("OST_rc_fetch_interval", -1), 12);
}

// With the analytics vendor ready remote configuration fetches (nothing to serve: a failed
// fetch), so the loader hold ends on its conditions; with the vendor unavailable nothing starts
// remote configuration and the hold runs to its budget.
struct HoldCase {
    const char* name;
    const char* analyticsOutcome;
    // The fetch status expected after the hold; no value means that it never became known.
    std::optional<bool> status;
    bool endsOnTheBudget;
};
void PrintTo(const HoldCase& c, std::ostream* out) { *out << c.name; }
// A null outcome leaves the vendor as it is by default.
const HoldCase holdCases[] = {
    {"VendorReady", nullptr, false, false},
    {"VendorUnavailable", "unavailable", std::nullopt, true},
};

class RemoteConfigHoldTest : public SdkTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(RemoteConfigHoldTest, TheLoaderHoldFollowsTheFetchStatus) {
    const HoldCase& c = GetParam();
    if (c.analyticsOutcome) Platform::Vendors::VendorSettings::ChooseOutcome("analytics", c.analyticsOutcome);
    StartEngine();
    int frames = 0;
    // The frame limit stops a hold that would never end: 100 frames of 0.25 s are 25 s on the
    // engine's clock.
    while (Initializer::LoaderHoldRequired() && frames < 100) {
        RunFrames(1, 0.25);
        ++frames;
    }
    EXPECT_EQ(Manager::FetchStatus(), c.status);
    // The hold ran to its budget exactly when the loading time is past the maximum. The frame
    // count is printed to show how long it lasted.
    EXPECT_EQ(Initializer::LoadingTime() > Initializer::MaxInitialWaitTime(), c.endsOnTheBudget) << frames;
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoteConfigHoldTest, ::testing::ValuesIn(holdCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace SdkTests
