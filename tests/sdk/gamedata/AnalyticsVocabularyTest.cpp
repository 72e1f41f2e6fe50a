// The SDK's own events: names and parameters in order, and the impression and progress
// milestones for analytics, attribution and the social network.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/UserData.h"
#include "sdk/gamedata/AnalyticsTest.h"
#include "sdk/gamedata/AppsFlyer.h"
#include "sdk/gamedata/FacebookSDK.h"
#include "sdk/gamedata/ScreenName.h"

namespace SdkTests {
namespace {

using Platform::PlayerPrefs;
using Velmo::Ostrel::ScreenName;
using Velmo::Ostrel::GameData::Analytics;
using Velmo::Ostrel::GameData::EventParam;
using Velmo::Ostrel::Monetization::AdAttemptResult;
using Velmo::Ostrel::Monetization::AdType;
using Velmo::Ostrel::Monetization::RewardedAttemptResult;

class VocabularyTest : public AnalyticsTest {
protected:
    VocabularyTest() { ownResources = true; }

    // The vendors of attribution and the social network ready, then analytics.
    void Start() {
        // AppsFlyer holds its events back until EarlyInit has run, so without this call the
        // attribution checks below would find no events.
        Velmo::Ostrel::GameData::AppsFlyer::EarlyInit();
        Velmo::Ostrel::GameData::FacebookSDK::Init();
        StartAnalytics();
    }
    // Matches from the start of the name: rfind at position 0 tests that one place, so "level_"
    // takes "level_reached_30" but not "last_level_played". The result keeps the order in which
    // the calls were recorded, and an empty prefix takes every event of that role.
    std::vector<std::string> Named(std::string_view role, std::string_view prefix) const {
        std::vector<std::string> names;
        for (const json& call : Calls(role, "event"))
            if (call["name"].get<std::string>().rfind(prefix, 0) == 0) names.push_back(call["name"]);
        return names;
    }
};

// One row of the vocabulary table: log makes the call, event is the name looked up among the
// analytics events, and parameters is the expected JSON with its keys in sending order. The name
// becomes part of the test's name, so GoogleTest needs it unique and made of letters, digits or
// underscores.
struct EventCase {
    const char* name;
    std::function<void()> log;
    const char* event;
    const char* parameters;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EventCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const EventCase& c, std::ostream* out) { *out << c.name; }

// The calls are wrapped in lambdas because this table is built during static initialization,
// before there is an engine to log to. They run in the test body, after Start().
const EventCase eventCases[] = {
    {"LevelStart",
     [] {
         // Extra parameters follow the fixed ones, in the order given.
         Analytics::LogLevelStartEvent("normal", 3, {{"extra", 1}});
     },
     "level_start", R"({"mode":"normal","id":3,"extra":1})"},
    {"LevelFailed", [] { Analytics::LogLevelEndEvent("normal", 3, false, 12.5f); }, "level_advanced",
     R"({"mode":"normal","id":3,"status":-1,"dur":12.5})"},
    {"LevelWithoutMode",
     [] {
         // The overload without a mode leaves the key out instead of sending null. The outcome
         // goes out as a number: true gives status 1 here, false gave -1 in the row above.
         Analytics::LogLevelEndEvent(4, true, 2.5f, {{"y", "z"}});
     },
     "level_advanced", R"({"id":4,"status":1,"dur":2.5,"y":"z"})"},
    {"Currency", [] { Analytics::LogGameCurrencyChangeEvent("Shop", "coin", 5, "buy"); }, "game_currency_change",
     R"({"screen":"Shop","cur":"coin","value":5,"reason":"buy"})"},
    {"CurrencyWithFinal",
     [] {
         // The second number is the balance after the change, sent as "final" between the value
         // and the reason.
         Analytics::LogGameCurrencyChangeEvent("Shop", "coin", 5, 305, "buy", {{"x", 1}});
     },
     "game_currency_change", R"({"screen":"Shop","cur":"coin","value":5,"final":305,"reason":"buy","x":1})"},
    {"PurchaseAttempt",
     [] { Analytics::LogIAPAttemptEvent("coins", Velmo::Ostrel::IAP::IAPAttemptResult::UserCancelled); }, "IAP_Attempt",
     R"({"productId":"coins","status":-104,"store":"PlayStore"})"},
    {"UserIdSet", [] { Analytics::LogUserIdSetEvent("id-1", "new"); }, "user_id_set",
     R"({"id":"id-1","source":"new"})"},
    {"UserIdAttempt", [] { Analytics::LogUserIdAttemptEvent(-10, "retrieve"); }, "user_id_attempt",
     R"({"result":-10,"type":"retrieve"})"},
    {"UserDataAttempt", [] { Analytics::LogUserDataAttemptEvent(1, "fetch"); }, "user_data_attempt",
     R"({"result":1,"type":"fetch"})"},
    {"InterAttempt",
     [] { Analytics::LogInterAdAttemptEvent(AdType::Inter, ScreenName::Game, "level_end", AdAttemptResult::Success); },
     "Inter_Attempt", R"({"screen":"Game","reason":"level_end","status":1})"},
    {"RewardedAttempt",
     [] {
         // The screen's sent text need not match its enumerator: DailyChallenge goes out as
         // "DailyMeta".
         Analytics::LogRewardedAdAttemptEvent(AdType::Rewarded, ScreenName::DailyChallenge, "hint",
                                              RewardedAttemptResult::Aborted);
     },
     "Rewarded_Attempt", R"({"screen":"DailyMeta","reason":"hint","status":-1})"},
    {"AdLoaded", [] { Analytics::LogAdLoadedEvent(AdType::Banner, "net", 0.5, 30); }, "Banner_Loaded",
     R"({"network":"net","revenue":0.5,"latency":30.0})"},
    {"AdRequest", [] { Analytics::LogAdRequestEvent(AdType::Inter, 1.5); }, "Inter_Request", R"({"ceiling":1.5})"},
    {"BannerClick", [] { Analytics::LogBannerClickEvent("net", "bottom", "c1", 0.25); }, "Banner_Clicked",
     R"({"network":"net","placement":"bottom","creative":"c1","revenue":0.25})"},
    {"FullscreenClick", [] { Analytics::LogFullscreenAdClickEvent(AdType::Rewarded, "net", "hint", "c2", 0.75); },
     "Rewarded_Clicked", R"({"network":"net","placement":"hint","creative":"c2","revenue":0.75})"},
};

class EventNameTest : public VocabularyTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(EventNameTest, EachEventHasItsNameAndItsParametersInOrder) {
    Start();
    GetParam().log();
    const std::vector<json> sent = Events(GetParam().event);
    // An assertion that stops the test, because the next line indexes the first element.
    ASSERT_EQ(sent.size(), 1u);
    // Compares the dumped text, not the values, because 30 and 30.0 are equal as JSON numbers but
    // print differently: the Banner_Loaded latency is passed as 30 and must leave as 30.0. The
    // fractions in the table (12.5, 2.5, 0.25) have exact binary forms, so a float and a double
    // print the same digits.
    EXPECT_EQ(sent[0].dump(), json::parse(GetParam().parameters).dump());
}

INSTANTIATE_TEST_SUITE_P(Events, EventNameTest, ::testing::ValuesIn(eventCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VocabularyTest, TheLastLevelPlayedCarriesTheProgressAndGoesToAttributionToo) {
    // Written straight to the preferences, since UserData::SetProgress would also log milestones.
    // The event call takes no level, so the 7 in its parameters can come only from this stored
    // progress.
    PlayerPrefs::SetInt(Velmo::Ostrel::Core::UserData::PROGRESS_KEY, 7);
    Start();
    Analytics::LogLastLevelPlayedEvent({{"x", 1}});
    EXPECT_EQ(Events("last_level_played"), std::vector<json>{json::parse(R"({"level":7,"x":1})")});
    EXPECT_EQ(Named("attribution", "Last_Level_Played"), std::vector<std::string>{"Last_Level_Played"});
}

// The impression counts and their milestones at the shipped levels (1 and 5).
class ImpressionTest : public VocabularyTest {
protected:
    void SetUp() override {
        VocabularyTest::SetUp();
        // Served before Start(), so the configuration is in place when analytics comes up. The
        // tests read these four names back through Properties().
        Serve("OST_user_property_configs", R"({"RewardedSeen": {"isProperty": true}, "InterSeen": {"isProperty": true},
            "RewardedInterSeen": {"isProperty": true}, "BannerSeen": {"isProperty": true}})");
        Start();
    }
    static void Impression(AdType type) {
        Analytics::LogFullscreenAdImpressionEvent(type, 12.5f, ScreenName::Game, "level_end");
    }
    // Reads the stored count itself, with 0 for a type that was never counted. The key is spelled
    // out here: were it to change in the SDK, existing installs would start counting from 0 again.
    static int Stored(const char* type) { return PlayerPrefs::GetInt(std::string("OST.ImpressionCount.") + type, 0); }
};

TEST_F(ImpressionTest, TheFirstRewardedImpressionReachesItsMilestoneEverywhere) {
    Impression(AdType::Rewarded);
    EXPECT_EQ(Events("Rewarded_Impression"),
              std::vector<json>{json::parse(R"({"cpm":12.5,"screen":"Game","reason":"level_end"})")});
    // The user property carries the count as text, while the preference below holds it as an
    // integer.
    EXPECT_EQ(Properties("RewardedSeen"), std::vector<json>{"1"});
    EXPECT_EQ(Named("analytics", "Rewarded_Reached_"), std::vector<std::string>{"Rewarded_Reached_1"});
    // Attribution and the social network get the milestone in lower case; analytics keeps the
    // capitals of the ad type.
    EXPECT_EQ(Named("attribution", "rewarded_reached_"), std::vector<std::string>{"rewarded_reached_1"});
    EXPECT_EQ(Named("social", "rewarded_reached_"), std::vector<std::string>{"rewarded_reached_1"});
    EXPECT_EQ(Stored("Rewarded"), 1);
    EXPECT_EQ(Analytics::GetImpressionCount(AdType::Rewarded), 1);
}

TEST_F(ImpressionTest, InterstitialsCountUnderTheirNameAndReachOnlyTheListedCounts) {
    // Five impressions cover both milestones and the gap between them: the property is set at 1,
    // 2, 3, 4 and 5, but a milestone event goes out only at 1 and 5.
    for (int i = 0; i < 5; ++i) Impression(AdType::Inter);
    EXPECT_EQ(Stored("Inter"), 5) << "the member's name, not its number";
    EXPECT_EQ(Properties("InterSeen"), (std::vector<json>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Named("analytics", "Inter_Reached_"), (std::vector<std::string>{"Inter_Reached_1", "Inter_Reached_5"}));
    EXPECT_EQ(Named("attribution", "inter_reached_"), (std::vector<std::string>{"inter_reached_1", "inter_reached_5"}));
    EXPECT_EQ(Named("social", "inter_reached_"), (std::vector<std::string>{"inter_reached_1", "inter_reached_5"}));
}

TEST_F(ImpressionTest, RewardedInterstitialsAndBannersCountWithoutMilestones) {
    Impression(AdType::RewardedInter);
    // The revenue is derived from the cpm, the price of a thousand impressions: 1000.0 / 1000 =
    // 1.0.
    Analytics::LogBannerImpressionEvent(1000.0f, 120);
    EXPECT_EQ(Events("RewardedInter_Impression").size(), 1u);
    EXPECT_EQ(Properties("RewardedInterSeen"), std::vector<json>{"1"});
    EXPECT_EQ(Stored("RewardedInter"), 1);
    EXPECT_EQ(Events("Banner_Impression"),
              std::vector<json>{json::parse(R"({"cpm":1000.0,"revenue":1.0,"latency":120})")});
    EXPECT_EQ(Properties("BannerSeen"), std::vector<json>{"1"});
    EXPECT_EQ(Stored("Banner"), 1);
    // A rewarded interstitial must not be counted as a rewarded ad, or this first impression would
    // have reached the milestone at 1.
    EXPECT_TRUE(Named("analytics", "Rewarded_Reached_").empty());
    EXPECT_TRUE(Named("attribution", "").size() == 0u) << "no attribution event at all";
}

TEST_F(VocabularyTest, ProgressReachesItsMilestonesInOrderThenSetsTheCurrentLevel) {
    // The recurring list holds divisors of the progress. At 30, 10 and 15 divide evenly and fire,
    // 7 leaves 2 and does not, and -1 leaves 0 and does. The 0 has to be handled apart, as an
    // integer remainder by zero is undefined. The other three lists hold exact levels.
    PatchResource("OstrelData.json", {{"AppsflyerProgressEventLevels", json::array({30})},
                                      {"FirebaseProgressEventLevels", json::array({30})},
                                      {"FirebaseRecurringProgressEventLevels", json::array({10, 15, 7, 0, -1})},
                                      {"FacebookProgressEventLevels", json::array({30})}});
    Start();
    Velmo::Ostrel::Core::UserData::SetProgress(30);
    EXPECT_EQ(Named("attribution", "level_"), std::vector<std::string>{"level_reached_30"});
    EXPECT_EQ(Named("social", "level_"), std::vector<std::string>{"level_reached_30"});
    // The order matters here: the exact level comes first, then the recurring ones as they stand
    // in the list, not sorted.
    EXPECT_EQ(Named("analytics", "level_"), (std::vector<std::string>{"level_reached_30", "level_recurred_10",
                                                                      "level_recurred_15", "level_recurred_-1"}))
        << "0 divides only a progress of 0, -1 every one";
    EXPECT_EQ(Events("level_recurred_15"), std::vector<json>{json::parse(R"({"level":30})")});
    EXPECT_EQ(Events("UP_changed_currentLevel"), std::vector<json>{json::parse(R"({"value":"30"})")})
        << "the shipped settings log its changes";
    EXPECT_EQ(Analytics::GetUserProperty("currentLevel"), "30");

    // Logs the progress directly, without SetProgress. A progress of 0 matches the divisor 0, and
    // the property is still "30" when the event leaves, because it is updated after the
    // milestones.
    Analytics::LogUserMadeProgressEvent(0);
    EXPECT_EQ(Events("level_recurred_0"), std::vector<json>{json::parse(R"({"level":0,"UP_currentLevel":"30"})")})
        << "the level the player was at rides along, as the shipped settings target level_*";
}

TEST_F(VocabularyTest, EmptyMilestoneListsNeverFire) {
    PatchResource("OstrelData.json", {{"AppsflyerProgressEventLevels", json::array()},
                                      {"FirebaseProgressEventLevels", json::array()},
                                      {"FirebaseRecurringProgressEventLevels", json::array()},
                                      {"FacebookProgressEventLevels", json::array()}});
    Start();
    Velmo::Ostrel::Core::UserData::SetProgress(1);
    EXPECT_TRUE(Named("analytics", "level_").empty());
    EXPECT_TRUE(Named("attribution", "level_").empty());
    EXPECT_TRUE(Named("social", "level_").empty());
    // The current level is set even when no milestone list has an entry.
    EXPECT_EQ(Analytics::GetUserProperty("currentLevel"), "1");
}

}  // namespace
}  // namespace SdkTests
