/*
 * Decides which analytics events go out, by comparing the player's group with a rate from remote
 * configuration. The first test covers the name patterns alone, without an engine. The others
 * serve rate maps as JSON, start the player in a chosen group and ask EventRate about events by
 * name and by parameter value. The rates have to be served before the start, or be fetched and set
 * again afterwards, for the answers to change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/UserData.h"
#include "sdk/gamedata/AnalyticsTest.h"
#include "sdk/gamedata/internal/EventRate.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::GameData::EventParam;
using Velmo::Ostrel::GameData::Internal::EventRate;

struct MatchCase {
    const char* name;
    const char* pattern;
    bool matches;
};

TEST(EventRateMatchTest, APatternMatchesByItsPartsInOrder) {
    // The last part is looked for at its first occurrence, which must also end the name. In
    // "ad_shown" the part "_shown" starts at 2 and ends at 8, the full length, so it matches; in
    // "ad_shown_x_shown" it is found at 2 as well, but the name is 16 long, so it does not.
    const MatchCase cases[] = {
        {"anything", "*", true},
        {"level_start", "level_start", false},  // no "*": never a pattern match
        {"ad_shown", "ad_*", true},
        {"bad_ad", "ad_*", false},
        {"ad_shown", "*_shown", true},
        {"ad_shown_x_shown", "*_shown", false},  // the last part first occurs before the end
        {"abc", "a*b*c", true},
        {"axbyc", "a*b*c", true},
        {"acxbc", "a*b*c", false},
        {"ba", "*a*", true},
        {"ab", "*a*", false},         // a middle part at position 0
        {"cab", "*b*a*", true},       // middle parts need not come in order
        {"Ad_shown", "ad_*", false},  // case-sensitive
        {"", "*", true},
        {"level_5", "level_**", true},
    };
    for (const MatchCase& c : cases)
        EXPECT_EQ(EventRate::CheckMatch(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

// Rates served by remote configuration, for a player of a chosen group.
class EventRateTest : public AnalyticsTest {
protected:
    // The group goes into storage before UserData starts, and UserData starts before analytics, so
    // the chosen group is already the player's when events are tested. Call Serve before this.
    void StartInGroup(int group) {
        Platform::PlayerPrefs::SetInt(Velmo::Ostrel::Core::UserData::GROUP_KEY, group);
        Velmo::Ostrel::Core::UserData::Init();
        StartAnalytics();
    }
};

struct RateCase {
    const char* name;
    const char* rates;
    int group;
    const char* event;
    bool sent;
};
// GoogleTest finds this overload when it prints a parameter; without it a failing case would show
// as raw bytes.
void PrintTo(const RateCase& c, std::ostream* out) { *out << c.name; }

// An event is sent when the group is below the rate: 49 < 50 sends, 50 < 50 does not. Rate 0
// therefore stops even group 0, and rate 100 lets group 99 through. The exact name is looked up
// first, then the patterns in the order the map lists them, then "default"; with none of these the
// event is sent.
const RateCase rateCases[] = {
    {"NoRates", nullptr, 99, "level_start", true},
    {"DefaultZeroStopsAll", R"({"default": 0})", 0, "level_start", false},
    {"AnExactMemberLetsItThrough", R"({"default": 0, "level_start": 100})", 99, "level_start", true},
    {"BelowTheRateSends", R"({"default": 50})", 49, "x", true},
    {"AtTheRateSkips", R"({"default": 50})", 50, "x", false},
    {"TheExactNameBeforePatterns", R"({"ad_*": 0, "ad_shown": 100})", 99, "ad_shown", true},
    {"TheEarlierPatternDecides", R"({"*_shown": 100, "ad_*": 0})", 99, "ad_shown", true},
    {"TheEarlierPatternDecidesToo", R"({"ad_*": 0, "*_shown": 100})", 99, "ad_shown", false},
    {"WithoutDefaultEverythingElseIsSent", R"({"other": 0})", 99, "x", true},
};

class EventRateCaseTest : public EventRateTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(EventRateCaseTest, AnEventIsSentByThePlayersBelowItsRate) {
    const RateCase& c = GetParam();
    if (c.rates) {
        // Both services get the same map under their own keys, so both must give the same answer.
        // A case without rates serves nothing.
        Serve(std::string(EventRate::FIREBASE_RATE_KEY), c.rates);
        Serve(std::string(EventRate::APPSFLYER_RATE_KEY), c.rates);
    }
    StartInGroup(c.group);
    EXPECT_EQ(EventRate::CheckFirebaseEvent(c.event, nullptr), c.sent);
    EXPECT_EQ(EventRate::CheckAppsflyerEvent(c.event), c.sent);
}

INSTANTIATE_TEST_SUITE_P(Rates, EventRateCaseTest, ::testing::ValuesIn(rateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventRateTest, AParameterValuesRateDropsOnlyTheEventsWithThatValue) {
    // Rates by event, parameter and value. "2*" is listed twice with opposite rates on purpose, to
    // show which entry counts.
    Serve(
        std::string(EventRate::PARAM_RATE_KEY),
        R"({"level_start": {"level": [{"value": "1", "rate": 0}, {"value": "2*", "rate": 0}, {"value": "2*", "rate": 100}],
              "flag": [{"value": "True", "rate": 0}]}})");
    StartInGroup(10);
    // Takes the list by value, so the pointer handed on stays valid for the whole call.
    auto sent = [](std::vector<EventParam> parameters) {
        return EventRate::CheckFirebaseEvent("level_start", &parameters);
    };
    EXPECT_FALSE(sent({EventParam("level", 1)}));
    EXPECT_TRUE(sent({EventParam("level", 3)})) << "no entry matches: the parameter passes";
    // 25 is read as text: "1" does not match, the first "2*" does with rate 0, and the later entry
    // with rate 100 is not asked.
    EXPECT_FALSE(sent({EventParam("level", 25)})) << "the first matching entry decides";
    // "id" has no entry and passes, so it is the second parameter that drops the event: one
    // refusal is enough.
    EXPECT_FALSE(sent({EventParam("id", 9), EventParam("flag", EventParam::Value(true))})) << "booleans as True/False";
    EXPECT_TRUE(sent({EventParam("other", 1)}));
    EXPECT_TRUE(EventRate::CheckFirebaseEvent("level_start", nullptr)) << "a name-only event passes";
    EXPECT_TRUE(EventRate::CheckFirebaseEvent("level_end", nullptr));
    EXPECT_TRUE(EventRate::CheckAppsflyerEvent("level_start")) << "attribution has no parameter test";
}

TEST_F(EventRateTest, AMissingOrUnreadableValueKeepsTheRatesThereWere) {
    Serve(std::string(EventRate::FIREBASE_RATE_KEY), R"({"default": 0})");
    StartInGroup(10);
    ASSERT_FALSE(EventRate::CheckFirebaseEvent("x", nullptr));
    // The first text is no JSON at all; the second is JSON whose rate is no number. Neither may
    // replace the rate 0 in force.
    for (const char* unreadable : {"not json", R"({"default": "many"})"}) {
        Serve(std::string(EventRate::FIREBASE_RATE_KEY), unreadable);
        Velmo::Ostrel::GameData::RemoteConfigManager::Fetch();
        // Frames run between the fetch and SetRates, so the newly served text is in place when the
        // rates are read again.
        RunFrames(3);
        EventRate::SetRates();
        EXPECT_FALSE(EventRate::CheckFirebaseEvent("x", nullptr)) << unreadable;
    }
    // The new map has no "default", so x passes again: the old default of 0 is not merged in.
    Serve(std::string(EventRate::FIREBASE_RATE_KEY), R"({"y": 0})");
    Velmo::Ostrel::GameData::RemoteConfigManager::Fetch();
    RunFrames(3);
    EventRate::SetRates();
    EXPECT_TRUE(EventRate::CheckFirebaseEvent("x", nullptr)) << "a readable value replaces the map whole";
    EXPECT_FALSE(EventRate::CheckFirebaseEvent("y", nullptr));
}

}  // namespace
}  // namespace SdkTests
