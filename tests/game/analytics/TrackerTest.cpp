/*
 * Sends events through the tracker and compares them with what the simulated analytics service
 * logged. Calls pass from the tracker through the SDK adapter to the vendor's call log, which the
 * fixture reads back as ordered JSON, so the order of parameters is checked along with their
 * values. Other tests call the splitting helpers directly, or look at console messages, user
 * properties and the SDK's progress. Each test starts with a fresh handler whose level values are
 * set before analytics starts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/StoredValuesTest.h"
#include "game/analytics/Tracker.h"
#include "game/ingame/data/LevelData.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/scene/GameObject.h"
#include "platform/vendors/remoteconfig/RemoteConfigVendor.h"
#include "sdk/core/UserData.h"

namespace GameTests {
namespace {

using ZuvodoRazidav::Analytics::CurrencyType;
using ZuvodoRazidav::Analytics::Tracker;
using ZuvodoRazidav::InGame::Data::LevelData;
using EventParam = Tracker::EventParam;

// The smallest view controller that can be added to a game object, used as the new top screen.
class ShopViewController : public Kivo::Systems::UISystem::ViewController<void> {
public:
    void Initialize() override {}
};

// Only the id is filled in; the other fields keep their defaults, which is enough for the level
// events sent here.
std::shared_ptr<LevelData> Level(std::string id) {
    LevelData::Fields fields;
    fields.Id = std::move(id);
    return std::make_shared<LevelData>("level", std::move(fields));
}

// The "{"k":n,...}" text of count pairs, each pair of the given width.
std::string JsonOf(int pairs, int digits) {
    std::string json = "{";
    for (int i = 0; i < pairs; ++i) {
        if (i) json += ",";
        // The width given counts the letters of the key alone. A pair is that plus three for
        // quotes and colon, plus its number: 6 letters and the value 8 make 10 characters. Letters
        // start again after 26 pairs, so longer texts repeat keys and suit splitting, not lookup.
        json += "\"" + std::string(static_cast<std::size_t>(digits), static_cast<char>('a' + i % 26)) + "\":" + std::to_string(i);
    }
    return json + "}";
}

class TrackerTest : public StoredValuesTest {
protected:
    void SetUp() override {
        StoredValuesTest::SetUp();
        // The level values are set before StartAnalytics so that the tracker finds them already
        // held; set afterwards, they would count as changes and reach the SDK as progress. The
        // offset of 2 is the visual_level_offset in the expected texts.
        data = &MakeHandler();
        data->VisualLevelOffset.SetValue(2);
        data->CurrentLevel.SetValue(4);
        StartAnalytics();
    }

    // Not owned: Game keeps the handler. After Restart or another MakeHandler this pointer is
    // stale and has to be fetched again.
    ZuvodoRazidav::PersistentData::PersistentDataHandler* data = nullptr;
};

// The analytics service's vendor takes no booleans: the SDK hands them over as "true" and "false".
TEST_F(TrackerTest, NamedEventsCarryTheirParametersInOrderWithTheirKinds) {
    const int reasons[] = {1, 3};
    struct Case {
        std::function<void()> send;
        std::string name;
        std::string parameters;
    };
    // Optional texts are left out when empty: failure_reason and other_text appear just in the
    // cases that give one, whereas an empty list of reasons is still sent as "". The duration
    // 1234567890123 does not fit in 32 bits, so it also checks that the value is not cut short.
    // compass_collect is given no level index, so its 7 has to come from the tracker's own state.
    const std::vector<Case> cases = {
        {[] { Tracker::Onboarding("zoom", true); }, "onboarding", R"({"tutorial_name":"zoom","is_start":"true"})"},
        {[] { Tracker::EliteRoundsRankEvent(3, 50); }, "elite_rounds_rank", R"({"rank":3,"event_count":50})"},
        {[] { Tracker::BrightnessEvent(0.5f); }, "brightness", R"({"brightness":0.5})"},
        {[] { Tracker::BundleDownloadStart("level05", 2, "cdn-a", 0, 2); }, "bundle_download_start",
         R"({"level_name":"level05","version":2,"cdn_name":"cdn-a","cdn_index":0,"total_cdns":2})"},
        {[] { Tracker::BundleDownloadComplete("level05", 2, true, "cdn-a", 0, 1, 1234567890123, ""); },
         "bundle_download_complete",
         R"({"level_name":"level05","version":2,"success":"true","cdn_name":"cdn-a","cdn_index":0,"total_retries":1,"duration_ms":1234567890123})"},
        {[] { Tracker::BundleDownloadComplete("level05", 2, false, "cdn-b", 1, 3, 10, "md5"); }, "bundle_download_complete",
         R"({"level_name":"level05","version":2,"success":"false","cdn_name":"cdn-b","cdn_index":1,"total_retries":3,"duration_ms":10,"failure_reason":"md5"})"},
        {[] { Tracker::LevelLikeEvent("level03"); }, "level_like", R"({"level_id":"level03"})"},
        {[&] { Tracker::LevelSkipEvent("level03", 7, reasons, "too dark"); }, "level_skip",
         R"({"level_id":"level03","reasons":"1,3","mode":"normal","level_index":7,"visual_level_offset":2,"other_text":"too dark"})"},
        {[] { Tracker::LevelSkipEvent("level03", 7, {}, ""); }, "level_skip",
         R"({"level_id":"level03","reasons":"","mode":"normal","level_index":7,"visual_level_offset":2})"},
        {[] { Tracker::LevelDislikeEvent("level03", "other"); }, "level_dislike", R"({"level_id":"level03","reason":"other"})"},
        {[] { Tracker::LevelShareEvent("level03"); }, "share_button_click", R"({"level_id":"level03"})"},
        {[] { Tracker::JourneyThemeSelectEvent(2, 4); }, "journey_theme_select", R"({"theme_level_index":2,"level_index":4})"},
        {[] { Tracker::CompassCollectEvent("level03", 2, 9); }, "compass_collect",
         R"({"level_id":"level03","collected_count":2,"duration":9,"mode":"normal","level_index":7})"},
        {[] { Tracker::CollectableCoinCollectEvent("level03"); }, "collectable_coin_collect", R"({"level_id":"level03"})"},
        {[] { Tracker::CollectableMushroomCollectEvent("level03"); }, "collectable_mushroom_collect", R"({"level_id":"level03"})"},
        {[] { Tracker::MushroomEventCompleteEvent(1, 2, 30); }, "mushroom_event_completed",
         R"({"season_index":1,"reward_index":2,"mushroom_count":30})"},
        {[] { Tracker::CityRushEventStarted(4); }, "city_rush_event_started", R"({"event_instance":4})"},
        {[] { Tracker::CityRushStageEnded(true, 120, 1, 2, 3600, 1); }, "city_rush_stage_ended",
         R"({"success":"true","progress":120,"rank":1,"stage":2,"time_left":3600,"try_count":1})"},
        {[] { Tracker::CityRushEventCompleted(4, 2, true); }, "city_rush_event_completed",
         R"({"event_instance":4,"final_stage_reached":2,"cleared_all_stages":"true"})"},
        {[] { Tracker::LevelIndexClamp(12, 10); }, "debug__level_index_clamp", R"({"from_index":12,"to_index":10})"},
    };
    for (const Case& c : cases) c.send();
    const auto events = AnalyticsEvents();
    // A fatal check, because the loop below indexes events by case: one event missing or extra
    // would shift the pairing or read past the end.
    ASSERT_EQ(events.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(events[i]["name"], cases[i].name) << i;
        // Comparing the dumped text checks the order and the kind of each value as well: 50 and
        // "50" differ, and so do 83 and 83.0.
        EXPECT_EQ(events[i]["parameters"].dump(), cases[i].parameters) << cases[i].name;
    }
}

TEST_F(TrackerTest, StandardEventsPutTheGamesParametersAfterTheSdks) {
    // The id is sent in another form than it is given: Level_03 arrives as level03, in lower case
    // and without the underscore.
    const auto level = Level("Level_03");
    Tracker::LevelStart(7, level.get());
    Tracker::LevelCompleted(7, level.get(), 83, "{}", 3, false);
    // The two completions differ in the item times and the skip flag. is_skipped is sent for the
    // skipped one only, and the times travel as a string holding JSON, hence the escaped quotes in
    // the expected text.
    Tracker::LevelCompleted(7, level.get(), 83, R"({"a1":4,"b2":9})", 3, true);
    const std::string unit = "piece";
    const std::vector<EventParam> extra{{"skill_type", "Hint"}, {"stage_index", 2}};
    // The final amount is a balance looked up, not one worked out from the change: -300 here and
    // +5 below both report 300 coins. The unit and the extra parameters follow the reason, in that
    // order, when their pointers are given.
    Tracker::Currency(CurrencyType::Coin, -300, "use_with_coin");
    Tracker::Currency(CurrencyType::Hint, 1, "use_with_coin", &unit);
    Tracker::Currency(CurrencyType::Coin, 5, "city_rush_stage_claim", &unit, &extra);
    // An unknown currency is still sent, with a final of 0, so it makes up the seventh event.
    Tracker::Currency(CurrencyType::Invalid, 5, "x");
    const auto events = AnalyticsEvents();
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(events[0]["name"], "level_start");
    EXPECT_EQ(events[0]["parameters"].dump(), R"({"mode":"normal","id":7,"level_id":"level03","visual_level_offset":2})");
    EXPECT_EQ(events[1]["name"], "level_advanced");
    EXPECT_EQ(events[1]["parameters"].dump(),
              R"({"mode":"normal","id":7,"status":1,"dur":83.0,"level_id":"level03","elapsed":83,"visual_level_offset":2,"item_collection_times_1":"{}"})");
    EXPECT_EQ(events[2]["parameters"].dump(),
              R"({"mode":"normal","id":7,"status":1,"dur":83.0,"level_id":"level03","elapsed":83,"visual_level_offset":2,"is_skipped":"true","item_collection_times_1":"{\"a1\":4,\"b2\":9}"})");
    EXPECT_EQ(events[3]["parameters"].dump(),
              R"({"screen":"NA","cur":"coin","value":-300,"final":300,"reason":"use_with_coin"})");
    EXPECT_EQ(events[4]["parameters"].dump(),
              R"({"screen":"NA","cur":"hint","value":1,"final":3,"reason":"use_with_coin","unit":"piece"})");
    EXPECT_EQ(events[5]["parameters"].dump(),
              R"({"screen":"NA","cur":"coin","value":5,"final":300,"reason":"city_rush_stage_claim","unit":"piece","skill_type":"Hint","stage_index":2})");
    EXPECT_EQ(events[6]["parameters"]["cur"], "invalid");
    EXPECT_EQ(events[6]["parameters"]["final"], 0);
}

TEST_F(TrackerTest, ClickSummarySplitsItsTextsIntoAtMostTenParts) {
    std::string positions;
    for (int i = 0; i < 200; ++i) positions += (i ? "|" : "") + std::string("12,34");  // 1,199 characters
    Tracker::ClickCounts clicks;
    // Item keys are shortened to the part before their first dash, which turns this one into
    // 03020100. A key with no dash, or with one at its very start, is kept whole, so -lead does
    // not end up as an empty key.
    clicks.Set("03020100-0504-0706-0809-0a0b0c0d0e0f", 2);
    clicks.Set("nodash", 1);
    clicks.Set("-lead", 5);
    Tracker::LevelClickSummaryEvent("level03", 7, false, 0, 4, positions, &clicks);
    const auto events = AnalyticsEvents("click_count");
    ASSERT_EQ(events.size(), 1u);
    const auto& parameters = events[0]["parameters"];
    std::vector<std::string> names;
    // The keys are gathered in the order they were sent, so ElementsAre also fails if a part is
    // out of place.
    for (auto it = parameters.begin(); it != parameters.end(); ++it) names.push_back(it.key());
    EXPECT_THAT(names, testing::ElementsAre("level_id", "level_index", "visual_level_offset", "is_elite_rounds",
                                            "elite_round_index", "click_count", "click_positions_1", "click_positions_2",
                                            "click_positions_3", "click_positions_4", "click_positions_5",
                                            "click_positions_6", "click_positions_7", "click_positions_8",
                                            "click_positions_9", "click_positions_10", "clicks_per_item_1"));
    // 16 positions take 80 characters and 15 bars; a 17th would bring the part to 101. 200
    // positions therefore need 13 parts, and the ten that are sent carry the first 160.
    EXPECT_EQ(parameters["click_positions_1"].get<std::string>().size(), 95u);  // 16 pieces of 5 with their bars
    EXPECT_EQ(parameters["clicks_per_item_1"], R"({"03020100":2,"nodash":1,"-lead":5})");
    EXPECT_THAT(console.Matching("Tracker SplitPipeSeparated: Data split into 13 parts, but only first 10 will be sent."),
                testing::SizeIs(1));
}

TEST_F(TrackerTest, JsonSplitsAtNinetyNineCharacters) {
    const std::string json100 = JsonOf(9, 6);  // 9 pairs of 10 + 8 commas + 2 braces
    // Two characters before the key, 89 in it, two after it, five digits and the closing brace
    // make 99: exactly at the limit, so the text stays in one part.
    const std::string json99 = "{\"" + std::string(89, 'k') + "\":12345}";
    ASSERT_EQ(json99.size(), 99u);
    EXPECT_THAT(Tracker::SplitJsonIntoParts(json99, 99), testing::ElementsAre(json99));
    ASSERT_EQ(json100.size(), 100u);
    const auto parts = Tracker::SplitJsonIntoParts(json100, 99);
    ASSERT_EQ(parts.size(), 2u);
    // Eight pairs of 10, seven commas and two braces make 89. The ninth pair with its comma would
    // make 100, one too many, so it opens the next part, with the ninth letter as its key.
    EXPECT_EQ(parts[0].size(), 89u);  // eight pairs
    EXPECT_EQ(parts[1], "{\"iiiiii\":8}");

    // The pair is 120 letters, two quotes, a colon and a digit, 124 in all, against 97 left once
    // the braces are taken from 99. It is dropped whole with a message, and the small pair after
    // it still gets through.
    const std::string tooLong = "{\"" + std::string(120, 'z') + "\":1,\"a\":2}";
    EXPECT_THAT(Tracker::SplitJsonIntoParts(tooLong, 99), testing::ElementsAre("{\"a\":2}"));
    EXPECT_THAT(console.Matching("Tracker SplitJsonIntoParts: Single item exceeds max length (124 > 97), skipping: \""),
                testing::SizeIs(1));

    // The splitter hands back all its parts, more than ten here, and only warns; a caller that
    // sends them has to apply the limit of ten itself.
    const auto many = Tracker::SplitJsonIntoParts(JsonOf(120, 7), 99);
    ASSERT_GT(many.size(), 10u);
    EXPECT_THAT(console.Matching("JSON split into " + std::to_string(many.size()) +
                                 " parts, but only first 10 will be sent to analytics. Consider reducing data size."),
                testing::SizeIs(1));
    for (const std::string& part : many) EXPECT_LE(part.size(), 99u);

    // Unlike the JSON splitter, this one keeps a piece that is too long, as a part of its own
    // beyond the limit. The empty piece between the two bars is kept as well, which is why the
    // first part is "a|".
    EXPECT_THAT(Tracker::SplitPipeSeparated("a||" + std::string(120, 'b') + "|c", 99),
                testing::ElementsAre("a|", std::string(120, 'b'), "c"));
    EXPECT_EQ(Tracker::SerializeClicksPerItem(nullptr), "{}");
    // The temporary map lives until the whole expression ends, so the bare pointer is valid during
    // the call. An empty map gives the same text as a null one.
    EXPECT_EQ(Tracker::SerializeClicksPerItem(std::make_unique<Tracker::ClickCounts>().get()), "{}");
    EXPECT_EQ(Tracker::FormatNumber(1234.5), "1234.50");
}

TEST_F(TrackerTest, FailuresStayInsideTheGuard) {
    // A null level and a missing session both fail while the event is being put together. Nothing
    // may reach the service or be thrown at the caller; what remains is one message for each
    // failure.
    Tracker::LevelStart(1, nullptr);
    Tracker::GameSessionAverageZoom(1.5);  // no session
    EXPECT_TRUE(AnalyticsEvents().empty());
    EXPECT_THAT(console.Matching("Tracker TryInvoke"), testing::SizeIs(2));
    EXPECT_THAT(console.Matching("TrySendEvent"), testing::SizeIs(2));

    Tracker::ResetForTests();  // no adapter, as before Initialize
    EXPECT_NO_THROW(Tracker::LevelLikeEvent("level03"));
    // The console capture keeps adding up over the test, so this is the two messages from above
    // plus one for the missing adapter.
    EXPECT_THAT(console.Matching("Tracker TryInvoke"), testing::SizeIs(3));
}

TEST_F(TrackerTest, DisabledEventsStopButUserPropertiesGoOn) {
    Tracker::SetIsEnabled(false);
    EXPECT_FALSE(Tracker::IsEnabled());
    Tracker::LevelLikeEvent("level03");
    Tracker::Currency(CurrencyType::Coin, 1, "x");
    Tracker::SetUserProperty("elite_rounds_level_index", "1");
    EXPECT_TRUE(AnalyticsEvents().empty());
    bool sawProperty = false;
    // Reads all calls, because AnalyticsEvents keeps only those of the kind "event" and would hide
    // a user property.
    for (const auto& call : AnalyticsCalls())
        sawProperty |= call["call"] == "user_property" && call["name"] == "elite_rounds_level_index";
    EXPECT_TRUE(sawProperty);
    EXPECT_THAT(LogLines("Tracker events enabled: False"), testing::SizeIs(1));
}

TEST_F(TrackerTest, TopScreenChangesSetLastScreen) {
    // A property reaches the vendor once remote configuration names it (the first fetch's value).
    Platform::Vendors::RemoteConfigVendor::Instance().SetValue("OST_user_property_configs",
                                                              R"({"last_screen": {"isProperty": true}})");
    // Gives the configuration set above some frames to be taken up; a screen change sent before
    // that would not reach the vendor.
    RunFrames(3);
    Platform::GameObject* object = Platform::GameObject::Create("Shop");
    auto* shop = object->AddComponent<ShopViewController>();
    Kivo::Systems::UISystem::UIAdmin::TopViewControllerDidChange.Invoke(shop);
    // No top screen at all must add no value, so the list below holds Shop alone.
    Kivo::Systems::UISystem::UIAdmin::TopViewControllerDidChange.Invoke(nullptr);
    std::vector<std::string> screens;
    for (const auto& call : AnalyticsCalls())
        if (call["call"] == "user_property" && call["name"] == "last_screen") screens.push_back(call["value"]);
    EXPECT_THAT(screens, testing::ElementsAre("Shop"));
}

TEST_F(TrackerTest, EveryChangeOfTheLevelIndexIsTheSdksProgress) {
    // SetUp left the level at 4, yet progress is still 0: the tracker reports changes, not the
    // value it finds. The increment to 5 is the first change it sees.
    EXPECT_EQ(Velmo::Ostrel::Core::UserData::GetProgress(), 0) << "the value held at start is not sent";
    data->IncrementLevel();
    EXPECT_EQ(Velmo::Ostrel::Core::UserData::GetProgress(), 5);
}

}  // namespace
}  // namespace GameTests
