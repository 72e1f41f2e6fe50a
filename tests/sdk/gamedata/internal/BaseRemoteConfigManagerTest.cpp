/*
 * Checks how remote config values are written to and read from their record text, loaded at
 * start-up, looked up, and resolved from built-in conditional defaults. Most cases are table rows
 * run through one parameterized test each, with '|' typed in place of the separator character and
 * swapped before use. Resources and the cache must be stored before the load that reads them; the
 * fetch status is set after it, since it decides where a lookup searches. Loading goes through
 * conditions, defaults and cache in that order, and the first failure stops the rest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/object/Exceptions.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/gamedata/RemoteConfigTest.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Core::Internal::Initializer;
using Base = Velmo::Ostrel::GameData::Internal::BaseRemoteConfigManager;
using Manager = Velmo::Ostrel::GameData::RemoteConfigManager;
using ValueMap = Base::ValueMap;

// The UTF-8 bytes of U+222B, spelled out so that the literal does not depend on the encoding of
// the source file.
constexpr const char* Sep = "\xE2\x88\xAB";

std::string WithSeparators(std::string text) {
    // Searches from the start after each replacement. This ends because the separator contains no
    // '|', and it also means that no test text can hold a literal '|'.
    for (std::size_t at; (at = text.find('|')) != std::string::npos;) text.replace(at, 1, Sep);
    return text;
}

// Copies into an ordered map so that the comparison with a table row does not depend on the order
// in which ValueMap yields its entries.
std::map<std::string, std::string> Sorted(const ValueMap& values) { return {values.begin(), values.end()}; }

// ---- Record text ----

struct ReadCase {
    const char* name;
    const char* text;  // '|' stands for U+222B
    std::map<std::string, std::string> expected;
};
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

// The text is cut at the separators, and each middle part is cut again at its last line feed into
// a value and the next key. "a|1\nb|x\ny" gives "a", "1\nb" and "x\ny": the middle part yields the
// value 1 and the key b, and the last part is taken whole, so its line feed stays in the value. A
// text with no separator is first and last part at once, hence both key and value.
const ReadCase readCases[] = {
    {"EmptyTextIsNoRecord", "", {}},
    {"RecordsSplitAtTheLastLineFeed", "a|1\nb|x\ny", {{"a", "1"}, {"b", "x\ny"}}},
    {"TextWithoutSeparatorIsItsOwnKeyAndValue", "whole text", {{"whole text", "whole text"}}},
    {"TheTextIsTrimmed", "  a|1\nb|2 \n ", {{"a", "1"}, {"b", "2"}}},
    {"AnEmptyValueBeforeTheNextKey", "a|\nb|2", {{"a", ""}, {"b", "2"}}},
    {"EmptyMiddlePartsAreSkipped", "a||1", {{"a", "1"}}},
    {"ALastEmptyValue", "a|1\nb|", {{"a", "1"}, {"b", ""}}},
};

class RecordTextReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(RecordTextReadTest, GivesTheRecords) {
    EXPECT_EQ(Sorted(Base::DeserializeValues(WithSeparators(GetParam().text))), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordTextReadTest, ::testing::ValuesIn(readCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RecordTextRead, MalformedTextThrows) {
    // The middle part "1" holds no line feed, so there is no telling where the value ends and the
    // next key begins.
    EXPECT_THROW(Base::DeserializeValues(WithSeparators("a|1|2")), Platform::FormatException)
        << "a record boundary without its line feed";
    EXPECT_THROW(Base::DeserializeValues(WithSeparators("a|1\na|2")), Platform::ArgumentException) << "a repeated key";
}

class RecordTextWriteTest : public RemoteConfigTest {};

TEST_F(RecordTextWriteTest, WrittenRecordsReadBack) {
    // The value of "lines" ends in a line feed of its own. It survives because the reader cuts at
    // the last line feed before the next key, which is the one the writer added. It must not be
    // the final entry, since the reader trims the end of the whole text.
    const std::vector<std::pair<std::string, std::string>> entries{
        {"plain", "1"}, {"lines", "first\nsecond\n"}, {"empty", ""}, {"json", R"({"a":[1,2]})"}};
    const std::string text = Base::SerializeValues(entries);
    // The search starts at the last character, so this looks at that character alone; line feeds
    // inside the text are expected.
    EXPECT_EQ(text.find("\n", text.size() - 1), std::string::npos) << "no line feed after the last record";
    EXPECT_EQ(Sorted(Base::DeserializeValues(text)),
              (std::map<std::string, std::string>(entries.begin(), entries.end())));
    EXPECT_EQ(Base::SerializeValues(std::vector<std::pair<std::string, std::string>>{}), "");
}

// One value the format cannot hold used to make the whole cache unreadable at the next start.
TEST_F(RecordTextWriteTest, AnEntryTheFormatCannotHoldIsLeftOutAndTheRestReadsBack) {
    ShowWarnings();
    // Good entries stand first and last, to show that dropping the ones between them harms neither
    // neighbour. A separator in a key or value would add a part to the text, and a line feed in a
    // key would move the cut: "line" would join the value before it and the key would read back as
    // "feed_in_key".
    const std::vector<std::pair<std::string, std::string>> entries{
        {"before", "1"},
        {"separator_in_value", WithSeparators("x|y")},
        {WithSeparators("separator|in_key"), "2"},
        {"line\nfeed_in_key", "3"},
        {"after", "4"},
    };
    const std::string text = Base::SerializeValues(entries);
    // Declared outside the macro because ASSERT_NO_THROW runs its statement in a block of its own,
    // and the result is needed after it.
    std::map<std::string, std::string> read;
    ASSERT_NO_THROW(read = Sorted(Base::DeserializeValues(text)));
    EXPECT_EQ(read, (std::map<std::string, std::string>{{"after", "4"}, {"before", "1"}}));
    EXPECT_EQ(console
                  .WithFirstLine("OSTREL/DATA: Left out of the remote config cache, a record separator is in its "
                                 "key or value: separator_in_value")
                  .size(),
              1u);
    // One warning for each entry left out, so nothing disappears from the cache silently.
    EXPECT_EQ(console.Matching("Left out of the remote config cache").size(), 3u);
}

// ---- Loading at start-up ----

struct LoadCase {
    const char* name;
    // No value means that the resource is not written at all, which is not the same as an empty
    // one: absent conditions are accepted, absent defaults are a failure.
    std::optional<std::string> conditions;
    std::optional<std::string> defaults;  // '|' stands for U+222B
    std::string cache;
    std::vector<std::string> conditionNames;
    std::vector<std::string> defaultKeys;
    std::vector<std::string> cachedKeys;
    // Whether the start-up step is expected to be reported as broken, which happens once however
    // many loads are then skipped.
    bool fails;
};

// Must stay above the table that copies it: objects of one source file are initialized in the
// order of their definition.
const std::string twoConditions = R"([{"name":"c1","expression":"e1"}, {"name":"c2","expression":"e2"}])";
void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }

// Conditions are kept one by one, so c1 stays when the second entry is malformed, and c3 after it
// is never reached. Defaults and cache are all or nothing: "a|1\na|2" leaves no default, not even
// the first a. In each failing row the lists after the failing load are empty.
const LoadCase loadCases[] = {
    {"EverythingLoads", twoConditions, "a|1\nb|2", "x|9", {"c1", "c2"}, {"a", "b"}, {"x"}, false},
    {"NoConditionsResourceIsNoCondition", std::nullopt, "a|1", "x|9", {}, {"a"}, {"x"}, false},
    {"AnEmptyConditionsArray", "  []  ", "a|1", "", {}, {"a"}, {}, false},
    {"ConditionsThatAreNoArrayStopTheLoads", R"({"name":"c1","expression":"e1"})", "a|1", "x|9", {}, {}, {}, true},
    {"ConditionsBeforeAMalformedOneStay",
     R"([{"name":"c1","expression":"e1"}, {"name":"c2"}, {"name":"c3","expression":"e3"}])",
     "a|1",
     "x|9",
     {"c1"},
     {},
     {},
     true},
    {"AConditionThatIsNoObject", R"([{"name":"c1","expression":"e1"}, 5])", "a|1", "x|9", {"c1"}, {}, {}, true},
    {"NoDefaultsResourceStopsTheCache", twoConditions, std::nullopt, "x|9", {"c1", "c2"}, {}, {}, true},
    {"DefaultsWithoutALineFeed", twoConditions, "a|1|2", "x|9", {"c1", "c2"}, {}, {}, true},
    {"DefaultsRepeatingAKey", twoConditions, "a|1\na|2", "x|9", {"c1", "c2"}, {}, {}, true},
    {"ACacheRepeatingAKey", twoConditions, "a|1", "x|1\nx|2", {"c1", "c2"}, {"a"}, {}, true},
};

class RemoteConfigLoadTest : public RemoteConfigTest, public ::testing::WithParamInterface<LoadCase> {};

// Takes any map type, since conditions and values are held differently or in no set order; sorting
// makes the keys comparable with the row.
template <typename Map>
std::vector<std::string> SortedKeys(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    std::sort(keys.begin(), keys.end());
    return keys;
}

TEST_P(RemoteConfigLoadTest, LoadsUpToTheFirstFailure) {
    const LoadCase& c = GetParam();
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Error);
    // The resources are written only if the row has them, so that an absent one really is absent
    // during the load.
    if (c.conditions) WriteResource(Base::CONDITIONS_RESOURCE, *c.conditions);
    if (c.defaults) WriteResource(Base::DEFAULTS_RESOURCE, WithSeparators(*c.defaults));
    StoreCache(WithSeparators(c.cache));

    // Goes through the initializer, not straight to EarlyInit: here the exception is caught and
    // logged as a broken method, while a direct call lets it through to the caller.
    Initializer::SplashInitializeSystems();

    EXPECT_EQ(SortedKeys(Base::Conditions()), c.conditionNames);
    EXPECT_EQ(SortedKeys(Base::Defaults()), c.defaultKeys);
    EXPECT_EQ(SortedKeys(Base::LastFetched()), c.cachedKeys);
    EXPECT_EQ(console.Matching("Velmo.Ostrel.GameData.RemoteConfigManager.EarlyInit method is broken:").size(),
              c.fails ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoteConfigLoadTest, ::testing::ValuesIn(loadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigTest, AFailingLoadKeepsWhatItsMapHeld) {
    Load({{"a", "1"}}, {{"x", "9"}});
    // The first load left a and x in memory. The new defaults text fails to parse before it can
    // replace the map, so a stays, and the good cache text with y is never reached.
    WriteResource(Base::DEFAULTS_RESOURCE, WithSeparators("b|1|2"));
    StoreCache(WithSeparators("y|8"));
    EXPECT_THROW(Manager::EarlyInit(), Platform::FormatException);
    EXPECT_EQ(SortedKeys(Base::Defaults()), std::vector<std::string>{"a"});
    EXPECT_EQ(SortedKeys(Base::LastFetched()), std::vector<std::string>{"x"}) << "the cache is not read again";
}

// ---- Lookup order ----

const LookupCase lookupCases[] = {
    {"AnOverrideWinsWhileUnknown", std::nullopt, {{"k", "o"}}, {{"k", "c"}}, {{"k", "d"}}, "o"},
    {"AnOverrideWinsOverTheService", true, {{"k", "o"}}, {{"k", "c"}}, {{"k", "d"}}, "o"},
    {"AnEmptyOverrideIsAValue", false, {{"k", ""}}, {{"k", "c"}}, {{"k", "d"}}, ""},
    {"TheConditionedOverrideWins", std::nullopt, {{"k_adv", R"({"default":"v"})"}, {"k", "o"}}, {}, {}, "v"},
    {"TheCacheWinsOverTheDefaultWhileUnknown", std::nullopt, {}, {{"k", "c"}}, {{"k", "d"}}, "c"},
    {"TheCacheWinsOverTheDefaultAfterAFailedFetch", false, {}, {{"k", "c"}}, {{"k", "d"}}, "c"},
    {"TheCachedVariantWins", std::nullopt, {}, {{"k_adv", R"({"default":"v"})"}, {"k", "c"}}, {{"k", "d"}}, "v"},
    {"AnEmptyCachedValueFallsToTheDefault", false, {}, {{"k", ""}}, {{"k", "d"}}, "d"},
    {"AfterASuccessTheServiceWinsOverTheCache", true, {}, {{"k", "c"}}, {{"k", "d"}}, "d"},
    {"AnEmptyConditionedServiceValueFallsToTheKey", true, {}, {}, {{"k_adv", ""}, {"k", "7"}}, "7"},
    {"OnlyTheDefault", false, {}, {{"other", "c"}}, {{"k", "d"}}, "d"},
    {"AnEmptyDefaultIsAValue", false, {}, {}, {{"k", ""}}, ""},
    {"FoundNowhere", std::nullopt, {}, {{"other", "c"}}, {{"other", "d"}}, std::nullopt},
};

// Overrides come first whatever the status. Next comes the cache while the status is unknown or
// false, or the service once it is true, and then the default. At each source k_adv is tried
// before k, so an override of {"default":"v"} for k_adv gives "v" although k is overridden too. An
// empty override or default is a value, but an empty cached or conditioned service value is passed
// over.
TEST_P(RemoteConfigLookupTest, FindsTheValue) {
    const LookupCase& c = GetParam();
    // Both texts are in place before EarlyInit, which reads them once; the overrides and the
    // status are then laid over the loaded maps.
    WriteResource(Base::DEFAULTS_RESOURCE, Base::SerializeValues(c.defaults));
    StoreCache(Base::SerializeValues(c.cache));
    Manager::EarlyInit();
    for (const auto& [key, value] : c.overrides) Override(key, value);
    SetStatus(c.status);
    EXPECT_EQ(Manager::Instance().GetValue("k"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Order, RemoteConfigLookupTest, ::testing::ValuesIn(lookupCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The warning is about the cache and not the result: k has a default and is found, yet it is
// warned about just like the key found nowhere. The total of two shows that the lookup of the
// cached key stays quiet.
TEST_F(RemoteConfigTest, AKeyMissingFromTheCacheIsWarnedAboutWhetherOrNotItHasADefault) {
    ShowWarnings();
    Load({{"k", "d"}}, {{"cached", "c"}});
    EXPECT_EQ(Manager::GetStringValue("k", "x"), "d");
    EXPECT_EQ(Manager::GetStringValue("missing", "x"), "x");
    EXPECT_EQ(Manager::GetStringValue("cached", "x"), "c");
    EXPECT_EQ(console.WithFirstLine("OSTREL/DATA: Couldn't find specified key, returning default value for : k").size(),
              1u);
    EXPECT_EQ(
        console.WithFirstLine("OSTREL/DATA: Couldn't find specified key, returning default value for : missing").size(),
        1u);
    EXPECT_EQ(console.Matching("Couldn't find specified key").size(), 2u);
}

// A service that cannot be asked: the lookup takes the defaults.
class BrokenService : public Base {
public:
    void Init() override {}
    void Fetch() override {}
    // The lookup asks here once the fetch status is true. The throw has to be caught inside
    // GetValue; the other overrides are empty because the test does not depend on them.
    std::string GetValueInternal(std::string_view) override { throw std::runtime_error("not usable"); }
    std::string SerializeLastFetchedValues() override { return {}; }
    void PeriodicFetch(bool) override {}
};

TEST_F(RemoteConfigTest, AServiceThatFailsGivesTheDefaults) {
    ShowWarnings();
    Load({{"k", "d"}}, {{"k", "c"}});
    BrokenService service;
    // The status must be true, otherwise the lookup would read the cache and never ask the
    // service. The result is the default "d" and not the cached "c": after a failing service the
    // cache is not tried.
    service.SetFetchStatus(true);
    EXPECT_EQ(service.GetValue("k"), "d");
    EXPECT_EQ(service.GetValue("missing"), std::nullopt);
    EXPECT_EQ(
        console.WithFirstLine("OSTREL/DATA: Firebase failed to initialize, returning default value for: k").size(), 1u);
}

// ---- Built-in defaults ----

struct DefaultCase {
    const char* name;
    const char* raw;
    // No value means that the key counts as having no default, so that a caller's fallback
    // applies; this differs from getting the raw text back.
    std::optional<std::string> expected;
    bool warned;
};

void PrintTo(const DefaultCase& c, std::ostream* out) { *out << c.name; }

const DefaultCase defaultCases[] = {
    {"PlainTextIsItself", "didomi", "didomi", false},
    {"AnObjectWithoutDefaultValueIsItself", R"({"interval":5})", R"({"interval":5})", false},
    {"TextThatDoesNotReadIsItself", R"({"defaultValue":{"value":"5"})", R"({"defaultValue":{"value":"5"})", false},
    {"AConditionalDefaultGivesItsValue", R"({"defaultValue":{"value":"5"}})", "5", false},
    {"ANumberValueAsText", R"( {"defaultValue":{"value":12}} )", "12", false},
    {"AnObjectValueAsCompactJson", R"({"defaultValue":{"value":{ "a" : [1, 2] }}})", R"({"a":[1,2]})", false},
    {"AConditionalValueOfAConditionNotLoadedIsSkipped", R"({"defaultValue":{"value":"x"},"conditionalValues":{"c1":{"value":"y"}}})",
     "x", false},
    {"AnEscapedMemberName", R"({"default\u0056alue":{"value":"5"}})", "5", false},
    {"ANullValueIsNone", R"({"defaultValue":{"value":null}})", std::nullopt, false},
    {"ADefaultValueThatIsNoObjectCountsAsAbsent", R"({"defaultValue":5})", std::nullopt, true},
    {"ADefaultValueWithoutValueCountsAsAbsent", R"({"defaultValue":{"other":5}})", std::nullopt, true},
};

class RemoteConfigDefaultTest : public RemoteConfigTest, public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(RemoteConfigDefaultTest, ResolvesTheEntry) {
    const DefaultCase& c = GetParam();
    ShowWarnings();
    Load({{"k", c.raw}});
    // Asks for the built-in default directly, so neither overrides, cache nor fetch status can
    // affect the result.
    EXPECT_EQ(Base::GetDefaultValue("k"), c.expected);
    EXPECT_EQ(console.Matching("The default value of k is ignored").size(), c.warned ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoteConfigDefaultTest, ::testing::ValuesIn(defaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A malformed conditional default used to raise out of every getter to its caller.
TEST_F(RemoteConfigTest, AMalformedConditionalDefaultNeverReachesTheCallers) {
    // The entry for k has a defaultValue that is no object, so it counts as absent and callers get
    // their own fallback, not the raw JSON. The one for j_adv is just as malformed, but the lookup
    // goes on to j and finds 7.
    Load({{"k", R"({"defaultValue":"x"})"}, {"j_adv", R"({"defaultValue":5})"}, {"j", "7"}});
    SetStatus(false);
    EXPECT_EQ(Manager::GetStringValue("k", "fallback"), "fallback");
    EXPECT_EQ(Manager::GetIntValue("k", 3), 3);
    EXPECT_EQ(Manager::GetIntValue("j", 0), 7) << "a malformed conditioned default leaves the plain one";
    // Repeats the lookups with a successful status, because they then go through the service
    // instead of the cache and the defaults, and that path has to survive the malformed entries as
    // well.
    SetStatus(true);
    EXPECT_EQ(Manager::GetStringValue("k", "fallback"), "fallback") << "the service's values are the defaults";
    EXPECT_EQ(Manager::GetIntValue("j", 0), 7);
}

}  // namespace
}  // namespace SdkTests
