// The conditions of the built-in remote defaults: read once from their expressions, tested anew at
// every lookup against the analytics app id, the app's version and the player's country.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/lang/DateTime.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/gamedata/AnalyticsTest.h"
#include "sdk/gamedata/GeoLocation.h"
#include "sdk/gamedata/internal/BaseRemoteConfigManager.h"
#include "sdk/gamedata/internal/RemoteConfigsDefaultCondition.h"

namespace SdkTests {
namespace {

using Platform::PlayerPrefs;
using Velmo::Ostrel::GameData::GeoLocation;
using Velmo::Ostrel::GameData::Internal::BaseRemoteConfigManager;
using Velmo::Ostrel::GameData::Internal::RemoteConfigsDefaultCondition;
using Countries = std::vector<std::string>;

// An expression and the fields expected from it. An empty text or list means that the clause was
// absent or could not be read.
struct ParseCase {
    const char* name;
    const char* expression;
    std::string platformId;
    std::string version;
    std::string comparator;
    Countries countries;
};
void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.name; }

// Clauses are joined by "&&" and each fills its own fields. The comparator is the text between
// "app.version." and the parenthesis, so ">=" in one row and "exactlyMatches" in another. A clause
// that does not have the expected form leaves its fields empty and raises nothing. In the last row
// the second country clause has no list, so the "FR" read before it stays.
const ParseCase parseCases[] = {
    {"AnAppId", "app.id == 'com.x.game'", "com.x.game", "", "", {}},
    {"AVersionAndItsComparator", "app.version.>=(['1.2.0'])", "", "1.2.0", ">=", {}},
    {"ExactlyMatches", " app.version.exactlyMatches(['2.0'])", "", "2.0", "exactlyMatches", {}},
    {"Countries", "device.country in ['US', 'GB']", "", "", "", {"US", "GB"}},
    {"AllThree", "app.id == 'a' && app.version.<(['3.1']) && device.country in ['DE']", "a", "3.1", "<", {"DE"}},
    {"AnAppIdWithoutQuotes", "app.id == a", "", "", "", {}},
    {"AVersionWithoutItsParenthesis", "app.version >= '1.2'", "", "", "", {}},
    {"CountriesThatDoNotRead", "device.country in US", "", "", "", {}},
    {"CountriesWithoutIn", "device.country == 'US'", "", "", "", {}},
    {"AnEmptyListLeavesTheEarlierOne", "device.country in ['FR'] && device.country in ", "", "", "", {"FR"}},
};

// Needs no engine: reading an expression uses only its text, and the app and the player come in
// when the condition is tested.
class ConditionParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ConditionParseTest, ReadsTheClauses) {
    const RemoteConfigsDefaultCondition condition("c", GetParam().expression);
    EXPECT_EQ(condition.Name, "c");
    EXPECT_EQ(condition.PlatformId, GetParam().platformId);
    EXPECT_EQ(condition.Version, GetParam().version);
    EXPECT_EQ(condition.VersionComparator, GetParam().comparator);
    EXPECT_EQ(condition.Countries, GetParam().countries);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConditionParseTest, ::testing::ValuesIn(parseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The app "app.x" on a device in Germany; a confident location where a case gives one.
class DefaultConditionTest : public AnalyticsTest {
protected:
    DefaultConditionTest() { ownResources = true; }
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = AnalyticsTest::MakeOptions();
        // The version is taken from a member, so a derived fixture can choose it in its
        // constructor, before the engine is made.
        options.version = appVersion;
        // The id that every "app.id" clause in these tests is compared with.
        PatchResource("OstrelData.json", {{"FirebaseAndroidAppId", "app.x"}});
        return options;
    }
    // The stored location of an answer just now, as the geolocation service keeps it.
    static void Locate(const std::string& country) {
        PlayerPrefs::SetString(GeoLocation::GEOLOCATION_LATEST_KEY, country);
        // The refresh time of now is what makes the stored country count as a confident answer. It
        // is the date's binary number, kept as text.
        PlayerPrefs::SetString(GeoLocation::GEOLOCATION_REFRESH_KEY,
                               std::to_string(Platform::DateTime::Now().ToBinary()));
    }

    void WriteConditions(const std::string& text) const {
        // Replaces the whole file. The temporary stream closes at the end of this statement,
        // before LoadConditions reads it, so the new conditions apply from this call on.
        std::ofstream(TempDir() / "build" / "Resources" / "OstrelRemoteConfigConditions.txt", std::ios::trunc) << text;
        BaseRemoteConfigManager::LoadConditions();
    }

    std::string appVersion = "1.0.0";
};

struct MetCase {
    const char* name;
    const char* expression;
    const char* appVersion;
    const char* location;  // none: the device's region, DE
    bool met;
};
void PrintTo(const MetCase& c, std::ostream* out) { *out << c.name; }

// Versions of two or three parts compare part by part as numbers, so 1.10.0 is above 1.2.0, and a
// part not given is below 0, so "1.2" is not "1.2.0". One or five parts are compared only over the
// shorter length: "2" against 2.4.0 compares 2 with 2 and is equal, and "1.2.3.4.5" equals 1.2.3.
// The app id clause is required, and an unknown comparator does not hold.
const MetCase metCases[] = {
    {"TheAppId", "app.id == 'app.x'", "1.0.0", nullptr, true},
    {"AnotherAppId", "app.id == 'app.y'", "1.0.0", nullptr, false},
    {"NoAppIdNeverHolds", "app.version.>=(['1.0'])", "1.0.0", nullptr, false},
    {"AtLeastTheSameVersion", "app.id == 'app.x' && app.version.>=(['1.2.0'])", "1.2.0", nullptr, true},
    {"AtLeastAVersionWithALongerPart", "app.id == 'app.x' && app.version.>=(['1.2.0'])", "1.10.0", nullptr, true},
    {"AtLeastALowerVersion", "app.id == 'app.x' && app.version.>=(['1.2.0'])", "1.1.9", nullptr, false},
    {"GreaterThanTheSame", "app.id == 'app.x' && app.version.>(['1.2.0'])", "1.2.0", nullptr, false},
    {"LessThan", "app.id == 'app.x' && app.version.<(['1.2.0'])", "1.1.0", nullptr, true},
    {"AtMost", "app.id == 'app.x' && app.version.<=(['1.2.0'])", "1.2.0", nullptr, true},
    {"AMissingPartIsBelowZero", "app.id == 'app.x' && app.version.exactlyMatches(['1.2'])", "1.2.0", nullptr, false},
    {"ExactlyTheSame", "app.id == 'app.x' && app.version.exactlyMatches(['1.2'])", "1.2", nullptr, true},
    {"AnUnknownComparator", "app.id == 'app.x' && app.version.!=(['1.2'])", "1.3", nullptr, false},
    {"OnePartComparedOverTheShorterLength", "app.id == 'app.x' && app.version.>=(['2'])", "2.4.0", nullptr, true},
    {"FivePartsComparedOverTheShorterLength", "app.id == 'app.x' && app.version.>(['1.2.3.4.5'])", "1.2.3", nullptr,
     false},
    {"FivePartsEqualOverTheShorterLength", "app.id == 'app.x' && app.version.exactlyMatches(['1.2.3.4.5'])", "1.2.3",
     nullptr, true},
    {"AConfidentLocationUpperCased", "app.id == 'app.x' && device.country in ['US', 'GB']", "1.0.0", "gb", true},
    {"AConfidentLocationElsewhere", "app.id == 'app.x' && device.country in ['US', 'GB']", "1.0.0", "FR", false},
    {"LowerCaseCodesNeverHold", "app.id == 'app.x' && device.country in ['us', 'gb']", "1.0.0", "gb", false},
    {"TheDeviceRegionWithoutALocation", "app.id == 'app.x' && device.country in ['DE']", "1.0.0", nullptr, true},
};

class DefaultConditionMetTest : public DefaultConditionTest, public ::testing::WithParamInterface<MetCase> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so it can be read here. In
    // SetUp it could come too late for the engine options.
    DefaultConditionMetTest() { appVersion = GetParam().appVersion; }
};

TEST_P(DefaultConditionMetTest, TestsTheAppAndThePlayer) {
    // Stored before the test of the condition. Without a location the device's own region, DE,
    // stands in.
    if (GetParam().location) Locate(GetParam().location);
    EXPECT_EQ(RemoteConfigsDefaultCondition("c", GetParam().expression).IsConditionMet(), GetParam().met);
}

INSTANTIATE_TEST_SUITE_P(Cases, DefaultConditionMetTest, ::testing::ValuesIn(metCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A version part that is no whole number used to raise out of every getter of the key.
TEST_F(DefaultConditionTest, AVersionThatCannotBeComparedIsNotMetWithAWarning) {
    ShowInfo();
    // The app id clause holds, so the refusal can only come from the part "x" in the version.
    const RemoteConfigsDefaultCondition condition("broken", "app.id == 'app.x' && app.version.>=(['1.x'])");
    // The version test alone raises. IsConditionMet catches that, warns with the condition's name
    // and answers false, so a getter that asks it does not fail.
    EXPECT_THROW(condition.IsVersionConditionMet(), Platform::FormatException);
    EXPECT_FALSE(condition.IsConditionMet());
    EXPECT_EQ(console.Matching("The remote default condition broken cannot be tested and is not met").size(), 1u);
}

TEST_F(DefaultConditionTest, ConditionalDefaultsTakeTheFirstMetConditionInTheirOrder) {
    // The order of this list matters: "anywhere" holds in every country and comes last, so it is
    // taken only when no earlier one with a value holds.
    WriteConditions(R"([
        {"name": "germany", "expression": "app.id == 'app.x' && device.country in ['DE']"},
        {"name": "britain", "expression": "app.id == 'app.x' && device.country in ['GB']"},
        {"name": "anywhere", "expression": "app.id == 'app.x'"}])");
    // "unknown" names no condition in the file and is passed over. "germany" has a number as its
    // value, to show that it comes back as text.
    const std::string raw = R"({"defaultValue": {"value": "d"}, "conditionalValues": {"unknown": {"value": "u"},)"
                            R"( "britain": {"value": "b"}, "germany": {"value": 4}, "anywhere": {"value": "a"}}})";
    // In Germany both "germany" and "anywhere" hold, and the earlier one gives 4, returned as "4".
    EXPECT_EQ(BaseRemoteConfigManager::GetConditionalDefaultValue(raw), "4");
    // The only conditional value belongs to "britain", which is not met in Germany, so the default
    // is used.
    EXPECT_EQ(BaseRemoteConfigManager::GetConditionalDefaultValue(
                  R"({"defaultValue": {"value": "d"}, "conditionalValues": {"britain": {"value": "b"}}})"),
              "d");
    // The conditions are not loaded again: the country is looked up at each call, so "germany" now
    // fails and "britain" holds.
    Locate("GB");
    EXPECT_EQ(BaseRemoteConfigManager::GetConditionalDefaultValue(raw), "b") << "a fresher location applies at once";
    // The empty object under "unknown" does no harm, since a member's value is needed only once
    // its condition is chosen.
    EXPECT_EQ(
        BaseRemoteConfigManager::GetConditionalDefaultValue(
            R"({"defaultValue": {"value": "d"}, "conditionalValues": {"unknown": {}, "anywhere": {"value": "a"}}})"),
        "a");
    // "anywhere" is met and chosen but has no "value" member. That raises instead of falling back
    // to the default "d", so a malformed entry does not pass unnoticed.
    EXPECT_THROW(BaseRemoteConfigManager::GetConditionalDefaultValue(
                     R"({"defaultValue": {"value": "d"}, "conditionalValues": {"anywhere": {"other": 1}}})"),
                 Platform::FormatException)
        << "the conditional value chosen has no value";
}

}  // namespace
}  // namespace SdkTests
