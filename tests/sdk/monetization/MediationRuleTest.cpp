// Mediation rules as the remote configuration gives them: their intervals, which rule is the main
// one, the mediations they name, and the admin panel's ready-made rule sets.

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/object/Exceptions.h"
#include "sdk/monetization/AdTypeWrapper.h"
#include "sdk/monetization/MediationConfig.h"
#include "sdk/tools/OstrelJson.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Monetization::AdTypeWrapper;
using Velmo::Ostrel::Monetization::LogicalExpression;
using Velmo::Ostrel::Monetization::MediationConfig;
using Velmo::Ostrel::Monetization::MediationRule;
using Velmo::Ostrel::Tools::OstrelJson;
using Interval = AdTypeWrapper::Interval;

// Checks how the text of a mediation rule turns into bounds, and how lists of rules are read,
// searched and written. AdTypeWrapper parses an interval, while MediationRule judges whether it is
// unlimited from the text alone, so the two can differ on the same input. The later tests go
// through OstrelJson in both directions: short or long keys in, short keys out. The cases share no
// state and can run in any order.
constexpr int Lowest = std::numeric_limits<int>::min();
constexpr int Highest = std::numeric_limits<int>::max();

// An expected nullopt means the text is malformed: TryParseInterval returns nothing for it and
// ParseInterval throws.
struct IntervalCase {
    const char* text;
    std::optional<Interval> expected;
};

// The text is split at the dashes, so a leading dash is an open lower bound and not a minus sign:
// "-50" runs from the lowest int to 50. One part or three parts give the full range instead of an
// error. With two parts, an empty one is open and the other must be a whole int: a leading plus is
// accepted, while a space, a trailing letter or 2147483648, one above the highest int, is refused.
// Reversed bounds such as "10-5" are kept as written.
const IntervalCase intervalCases[] = {
    {"-50", Interval{Lowest, 50}},
    {"51-150", Interval{51, 150}},
    {"301-", Interval{301, Highest}},
    {"-", Interval{Lowest, Highest}},
    {"", Interval{Lowest, Highest}},
    {"7", Interval{Lowest, Highest}},
    {"1-2-3", Interval{Lowest, Highest}},
    {"10-5", Interval{10, 5}},
    {"+3-2147483647", Interval{3, Highest}},
    {"abc-5", std::nullopt},
    {"5-1x", std::nullopt},
    {" 5-9", std::nullopt},
    {"2147483648-", std::nullopt},
};

TEST(MediationIntervalTest, TwoPartsReadAsBoundsAnythingElseIsTheFullRange) {
    for (const IntervalCase& c : intervalCases) {
        EXPECT_EQ(AdTypeWrapper::TryParseInterval(c.text), c.expected) << '"' << c.text << '"';
        if (!c.expected) EXPECT_THROW(AdTypeWrapper::ParseInterval(c.text), Platform::FormatException) << c.text;
    }
}

// "7" parses as the full range yet is not unlimited, and "0-" is unlimited although its lower
// bound is 0. Setting one interval at a time, with the other at its default, shows that either one
// is enough to limit a rule.
TEST(MediationRuleTest, UnlimitedByTheTextOfBothIntervals) {
    const std::vector<std::pair<const char*, bool>> cases{{"", true},     {"-", true},      {"0-", true},
                                                          {"-50", false}, {"0-100", false}, {"7", false}};
    for (const auto& [text, unlimited] : cases) {
        MediationRule levels;
        levels.levelInterval = text;
        EXPECT_EQ(levels.IsUnlimited(), unlimited) << text;
        MediationRule days;
        days.daysInterval = text;
        EXPECT_EQ(days.IsUnlimited(), unlimited) << text;
    }
}

TEST(MediationRuleTest, TheMainRuleAndTheMediationsSkipMissingRules) {
    const auto config = OstrelJson::Deserialize<MediationConfig>(
        R"({"i": [null, {"n": "AdMob", "l": "-50"}, {"n": "MAX", "d": "0-"}, {"n": "admob"}, {"n": "max"}]})");
    ASSERT_EQ(config.InterstitialRules.size(), 5u);
    // The rules at 2, 3 and 4 are all unlimited, and the first of them is returned as the very
    // object in the list. The null at 0 is passed over, and "-50" rules out the one at 1.
    EXPECT_EQ(MediationRule::GetMainRule(config.InterstitialRules), config.InterstitialRules[2]);
    // Names are compared without regard to case and come back in lower case, so four names make
    // two mediations.
    EXPECT_EQ(MediationRule::GetUniqueMediations(config.InterstitialRules), (std::vector<std::string>{"admob", "max"}));
    EXPECT_EQ(MediationRule::GetMainRule({}), nullptr);
}

TEST(MediationRuleTest, FieldsReadByNameOrShortKeyTheLogicInAnyCaseAndMissingOnesKeepTheirDefaults) {
    // The three lists mix the forms on purpose: "b" and "r" are short keys, "InterstitialRules" is
    // the long one, and the empty object in "r" shows a rule with nothing but defaults.
    const auto config = OstrelJson::Deserialize<MediationConfig>(
        R"({"b": [{"n": "max", "m": 2.5, "l": "3-", "c": "or", "d": "-9"}],
            "InterstitialRules": [{"mediationName": "admob", "constraintLogic": "Or", "levelInterval": "-4"}],
            "r": [{}]})");
    ASSERT_EQ(config.BannerRules.size(), 1u);
    const MediationRule& banner = *config.BannerRules[0];
    EXPECT_EQ(banner.mediationName, "max");
    EXPECT_FLOAT_EQ(banner.multiplier, 2.5f);
    EXPECT_EQ(banner.levelInterval, "3-");
    EXPECT_EQ(banner.constraintLogic, LogicalExpression::OR);
    EXPECT_EQ(banner.daysInterval, "-9");
    ASSERT_EQ(config.InterstitialRules.size(), 1u);
    EXPECT_EQ(config.InterstitialRules[0]->constraintLogic, LogicalExpression::OR);
    EXPECT_EQ(config.InterstitialRules[0]->levelInterval, "-4");
    ASSERT_EQ(config.RewardedRules.size(), 1u);
    const MediationRule& fresh = *config.RewardedRules[0];
    // A rule without a name keeps this default text rather than an empty one.
    EXPECT_EQ(fresh.mediationName, "Placeholder");
    EXPECT_FLOAT_EQ(fresh.multiplier, 1);
    EXPECT_EQ(fresh.constraintLogic, LogicalExpression::AND);
    EXPECT_TRUE(fresh.IsUnlimited());
}

TEST(MediationConfigTest, TheAdminPanelsSetsServeAllThreeTypes) {
    const MediationConfig single = MediationConfig::GetSingleMediationConfig("admob");
    for (const auto* rules : {&single.BannerRules, &single.InterstitialRules, &single.RewardedRules}) {
        ASSERT_EQ(rules->size(), 1u);
        EXPECT_EQ((*rules)[0]->mediationName, "admob");
        EXPECT_TRUE((*rules)[0]->IsUnlimited());
    }

    const nlohmann::json sample =
        nlohmann::json::parse(OstrelJson::Serialize(MediationConfig::GetSampleMediationConfig("max", "admob")));
    // The level ranges meet without gap or overlap: level 50 has the multiplier 5 and level 51 has
    // 2. The first row has no limits, so it covers all levels beside them.
    const nlohmann::json rows = nlohmann::json::parse(R"([
        {"n": "max", "m": 1, "l": "", "c": 0, "d": ""},
        {"n": "admob", "m": 5, "l": "-50", "c": 0, "d": ""},
        {"n": "admob", "m": 2, "l": "51-150", "c": 0, "d": ""},
        {"n": "admob", "m": 1.5, "l": "151-300", "c": 0, "d": ""},
        {"n": "admob", "m": 1.1, "l": "301-", "c": 0, "d": ""}])");
    // Exactly three keys means that the lists are written under their short names only.
    ASSERT_EQ(sample.size(), 3u) << sample.dump();
    for (const char* key : {"b", "i", "r"}) {
        ASSERT_TRUE(sample.contains(key)) << sample.dump();
        ASSERT_EQ(sample[key].size(), rows.size()) << key;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            for (const auto& [field, value] : rows[i].items()) {
                // A fraction such as 1.1 has no exact binary form, so a value that went through
                // float can differ slightly from the double parsed here. Whole multipliers are
                // compared exactly, and the JSON library treats 1 and 1.0 as equal.
                if (value.is_number_float())
                    EXPECT_NEAR(sample[key][i][field].get<double>(), value.get<double>(), 1e-6) << key << i << field;
                else
                    EXPECT_EQ(sample[key][i][field], value) << key << i << field;
            }
        }
    }
}

}  // namespace
}  // namespace SdkTests
