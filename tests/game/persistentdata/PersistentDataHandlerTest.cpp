/*
 * Tests the handler that owns the game's stored values: their keys and defaults, the work done by
 * OnAppStart, and the methods that choose levels, offer the rating popup and change coins and
 * skills. A typical test makes a handler, puts values into its members, calls one method and reads
 * the members, the log or the recorded analytics events. MakeHandler may be called again, with or
 * without Restart in between, and the new handler finds what the earlier one stored. Remote values
 * have to be set before the handler is made. The last tests cover the static developer functions,
 * which act on the current handler.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "game/StoredValuesTest.h"
#include "game/analytics/Tracker.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "kivo/core/devpanel/DevPanelAdmin.h"
#include "kivo/core/tools/persistentdata/PersistentDataAdmin.h"
#include "kivo/core/tools/timetools/TimeProvider.h"
#include "platform/object/Exceptions.h"

namespace GameTests {
namespace {

using namespace ZuvodoRazidav::PersistentData;
using ZuvodoRazidav::InGame::Skill::SkillType;
using ZuvodoRazidav::Meta::Reward;
using ZuvodoRazidav::Meta::RewardType;
using Kivo::Core::Tools::TimeTools::TimeProvider;

// Names are counted from 1 while the stored level index counts from 0, so index 3 stands for
// "level4". A count of 0 gives an empty list, not a null pointer.
std::shared_ptr<std::vector<std::string>> Order(int count) {
    auto order = std::make_shared<std::vector<std::string>>();
    for (int i = 1; i <= count; ++i) order->push_back("level" + std::to_string(i));
    return order;
}

class PersistentDataHandlerTest : public StoredValuesTest {};

TEST_F(PersistentDataHandlerTest, ValuesAreDeclaredInTableOrderWithTheirKeys) {
    MakeHandler();
    // The registration order has to match exactly, so a new value must also be entered here at its
    // place. The keys name the stored entries, such as the .sav files checked further below; under
    // a renamed key the old data would no longer be found.
    const std::vector<std::string> keys = {
        "data_schema_version", "level_index", "audio_session_state", "current_level_save", "current_level_save_v2",
        "elite_rounds_current_level_save", "haptic_enabled", "hint_skill_state", "compass_skill_state", "rated",
        "rated_levels", "notifications_set_until_date", "interstitial_count", "active_level_order", "selected_language",
        "elite_rounds_level_index", "elite_rounds_state", "visual_level_offset", "player_name",
        "player_name_change_count", "player_picture_index", "total_days_entered", "last_login_time",
        "last_session_time", "level_duration", "level_item_count", "level_completion_timestamps",
        "total_items_collected", "support_state", "coin_count", "rewarded_coin_daily_limit",
        "last_welcome_back_claim_time", "user_has_set_brightness", "has_used_level_skip", "daily_task_event_state",
        "journey_state", "mushroom_event_state", "city_rush_event_state"};
    std::vector<std::string> registered;
    for (auto* persistent : Kivo::Core::Tools::PersistentData::PersistentDataAdmin::PersistentDatas())
        registered.push_back(persistent->Key());
    EXPECT_EQ(registered, keys);
    const std::string dump = PersistentDataHandler::Dump();
    // A dump entry is the key, a colon, a tab and the value, then the type and the store in
    // brackets. Entries of the Disk store also show whether they are clean.
    EXPECT_THAT(dump, testing::HasSubstr("level_index:\t 0 (Int32, Prefs)"));
    EXPECT_THAT(dump, testing::HasSubstr("\ntotal_items_collected:\t 0 (Int32, Disk, clean)\n"));
    EXPECT_THAT(dump, testing::HasSubstr("\ncity_rush_event_state:\t {\n  \"ActivatorOnboardingComplete\": false,"));
    EXPECT_THAT(dump, testing::EndsWith("\n} (CityRushEventState, Disk, clean)"));
}

TEST_F(PersistentDataHandlerTest, FreshInstallStampsTheSchemaAndCountsTheFirstDay) {
    PersistentDataHandler& data = MakeHandler();
    data.OnAppStart();
    EXPECT_EQ(data.CurrentLevelIndex(), 0);
    EXPECT_EQ(data.CoinCount.Value(), 300);
    EXPECT_EQ(data.RewardedCoinDailyLimit.Value(), 3);
    EXPECT_EQ(data.HintState.Value().Count, 3);
    EXPECT_EQ(data.CompassState.Value().SkillType, SkillType::Compass);
    // The schema number is stamped on a new install too, although there is nothing to convert;
    // without it the next start would run the migration again.
    EXPECT_EQ(data.DataSchemaVersion.Value(), 1);
    EXPECT_EQ(data.TotalDaysEntered.Value(), 1);
    EXPECT_EQ(data.LastAppStartTime.Value(), TimeProvider::Now_UnixTimestampUtc());
    // The timestamp list stays a null pointer here rather than becoming an empty list, so readers
    // have to check it before dereferencing.
    EXPECT_EQ(data.LevelCompletionTimestamps.Value(), nullptr) << "index 0: nothing to backfill";
    EXPECT_THAT(LogLines("Schema migrations: "), testing::ElementsAre(testing::HasSubstr("stamped v0 -> v1")));

    data.OnAppStart();  // a second start on the same day
    EXPECT_EQ(data.TotalDaysEntered.Value(), 1);
    // The second start finds version 1 and only logs that it is up to date. The day count stays at
    // 1, because the first start already recorded this date.
    EXPECT_THAT(LogLines("Schema migrations: up to date (v1)"), testing::SizeIs(1));
}

TEST_F(PersistentDataHandlerTest, CoinDefaultsComeFromTheRemoteValuesAtConstruction) {
    // The defaults are taken while the handler is built, so both the remote values and their
    // manager have to exist before MakeHandler. Set later, they would leave the coins at 300 and
    // the limit at 3.
    SetRemoteValues({{"KIVO_coin_feature", R"({"InitialCoins": 500, "RewardedCoinDailyLimit": 7})"}});
    CreateRemoteConfigManager();
    PersistentDataHandler& data = MakeHandler();
    EXPECT_EQ(data.CoinCount.Value(), 500);
    EXPECT_EQ(data.RewardedCoinDailyLimit.Value(), 7);
}

TEST_F(PersistentDataHandlerTest, DaysCountByLocalDateAndTheRewardedLimitByUtcDate) {
    // In this notation the sign counts westward, so -10 puts local time ten hours ahead of UTC.
    // That makes the local and the UTC date differ for part of each day, which is what tells the
    // two rules apart.
    ScopedTimeZone zone("XYZ-10");  // ten hours east of UTC
    PersistentDataHandler& data = MakeHandler();
    const std::int64_t now = TimeProvider::Now_UnixTimestampUtc();  // 12:00 UTC, 22:00 local
    data.LastAppStartTime.SetValue(now - 3 * 3600);                  // 09:00 UTC, 19:00 local: the same local day
    data.LastSessionEndTime.SetValue(now - 11 * 3600);              // 01:00 UTC: the same UTC day, the day before locally
    data.TotalDaysEntered.SetValue(4);
    data.RewardedCoinDailyLimit.SetValue(0);
    data.OnAppStart();
    EXPECT_EQ(data.TotalDaysEntered.Value(), 4);
    // A limit of 0 stays used up, because the last session ended on the same UTC day.
    EXPECT_EQ(data.RewardedCoinDailyLimit.Value(), 0);

    Restart(Platform::DateTime(Start().Ticks() + 3 * 3600 * Platform::DateTime::TicksPerSecond, Platform::DateTimeKind::Utc));  // 15:00 UTC, 01:00 local on the next local day
    PersistentDataHandler& later = MakeHandler();
    later.LastSessionEndTime.SetValue(TimeProvider::Now_UnixTimestampUtc() - 16 * 3600);  // 23:00 UTC the day before
    later.OnAppStart();
    // The first start was stamped at 12:00 UTC, 22:00 local. Now it is 15:00 UTC, 01:00 local: the
    // same UTC date but a new local one, so the count goes from 4 to 5. A comparison by UTC date
    // would have left it at 4.
    EXPECT_EQ(later.TotalDaysEntered.Value(), 5);
    // 16 hours before 15:00 UTC is 23:00 on the previous UTC day, so the limit goes from the
    // stored 0 back to its default of 3.
    EXPECT_EQ(later.RewardedCoinDailyLimit.Value(), 3);

    // Zero means that no session end has been recorded. Read as a real time it would be a day in
    // 1970, and the limit would be refilled on each start until the first focus loss.
    later.LastSessionEndTime.SetValue(0);
    later.RewardedCoinDailyLimit.SetValue(1);
    later.OnAppStart();
    EXPECT_EQ(later.RewardedCoinDailyLimit.Value(), 1) << "no focus loss yet: no reset";
}

TEST_F(PersistentDataHandlerTest, UpgradeBackfillsTimestampsAndItemTotal) {
    PersistentDataHandler& data = MakeHandler();
    data.CurrentLevel.SetValue(3);
    auto save = std::make_shared<LevelSaveDataV2>("level4", "level4_v1");
    save->CollectedLevelItemIds = {"a", "b", "c", "d"};
    data.CurrentLevelSave.SetValue(save);
    data.OnAppStart();
    // Index 3 means three finished levels, so three entries are created. Their real times are
    // unknown and are stored as 0, which anything that evaluates the list has to expect.
    EXPECT_THAT(*data.LevelCompletionTimestamps.Value(), testing::ElementsAre(0, 0, 0));
    EXPECT_EQ(data.TotalItemsCollected.Value(), 119);
    EXPECT_THAT(LogLines("Migration v1: "), testing::ElementsAre(testing::HasSubstr(
                                                "Migration v1: backfilled to 3 timestamps, total items = 119")));

    PersistentDataHandler& again = MakeHandler();
    // Setting the version back to 0 makes the migration run again, this time over data that is
    // already partly filled. The level index is still the stored 3.
    again.DataSchemaVersion.SetValue(0);
    again.LevelCompletionTimestamps.SetValue(std::make_shared<std::vector<std::int64_t>>(std::vector<std::int64_t>{77}));
    again.TotalItemsCollected.SetValue(5);
    again.OnAppStart();
    // One known time for three finished levels: two zeros are put in front, so 77 stays the latest
    // entry. The total of 5 is not recalculated, because only a missing total is filled in.
    EXPECT_THAT(*again.LevelCompletionTimestamps.Value(), testing::ElementsAre(0, 0, 77));
    EXPECT_EQ(again.TotalItemsCollected.Value(), 5);
}

TEST_F(PersistentDataHandlerTest, StartKeepsALegacyRecordWithoutMapAndMovesTheArenaRound) {
    PersistentDataHandler& data = MakeHandler();
    auto legacy = std::make_shared<LevelSaveData>("NoSuchLevel");
    legacy->collectedItemIds = {"x"};
    data.Legacy_CurrentLevelSave.SetValue(legacy);
    auto elite = data.EliteRoundsState.Value();
    elite.Round = 4;
    data.EliteRoundsState.SetValue(elite);
    data.OnAppStart();
    // No map exists for this level, so the migration fails. The legacy record is kept rather than
    // cleared, and a later start can try again.
    ASSERT_TRUE(data.Legacy_CurrentLevelSave.Value());
    EXPECT_EQ(data.Legacy_CurrentLevelSave.Value()->levelId, "NoSuchLevel");
    EXPECT_EQ(data.CurrentLevelSave.Value(), nullptr);
    // The round from the old state object now lives in its own value, and the log names the number
    // moved.
    EXPECT_EQ(data.EliteRoundsLevelIndex.Value(), 4);
    EXPECT_THAT(LogLines("Migrated EliteRoundsState.Round (4) to EliteRoundsLevelIndex"), testing::SizeIs(1));
}

TEST_F(PersistentDataHandlerTest, ClampAndLevelChoiceAtTheEndOfTheOrder) {
    PersistentDataHandler& data = MakeHandler();
    StartAnalytics();
    data.ActiveLevelOrder.SetValue(Order(10));
    data.CurrentLevel.SetValue(10);
    data.TryClampLevelIndex();
    // With ten levels the indices 0 to 9 are playable and 10 means that all are done. The clamp
    // therefore allows the size of the list itself and only acts above it.
    EXPECT_EQ(data.CurrentLevelIndex(), 10) << "all done stays";
    data.CurrentLevel.SetValue(12);
    data.TryClampLevelIndex();
    EXPECT_EQ(data.CurrentLevelIndex(), 10);
    EXPECT_THAT(console.ErrorTexts(), testing::Contains(testing::HasSubstr(
                                          "TryClampLevelIndex: CurrentLevelIndex 12 exceeds max (10), clamping.")));
    const auto info = data.GetLoadedLevelInfo();
    // Index 10 has no entry of its own, so the last level is returned for replay, while the info
    // still reports index 10.
    EXPECT_EQ(info.LevelId, "level10");
    EXPECT_EQ(info.LevelIndex(), 10);
    EXPECT_FALSE(info.IsElite);
    const auto clamps = AnalyticsEvents("debug__level_index_clamp");
    ASSERT_EQ(clamps.size(), 2u);
    EXPECT_EQ(clamps[0]["parameters"].dump(), R"({"from_index":12,"to_index":10})");
    // The first event is the one from 12 to 10, which shows that the earlier clamp call at index
    // 10 sent none. This one follows once the stored index is already 10, so equal numbers do not
    // mean that the index changed.
    EXPECT_EQ(clamps[1]["parameters"].dump(), R"({"from_index":10,"to_index":10})");

    data.CurrentLevel.SetValue(3);
    EXPECT_EQ(data.GetLoadedLevelInfo().LevelId, "level4");
}

TEST_F(PersistentDataHandlerTest, AnEmptyOrderGivesNoLevelInsteadOfIndexMinusOne) {
    PersistentDataHandler& data = MakeHandler();
    // Covers a null list as well as an empty one. Taking the last entry by size minus one would
    // give index -1 here; instead the level id is empty, and callers have to handle that.
    for (auto order : {std::shared_ptr<std::vector<std::string>>(), Order(0)}) {
        data.ActiveLevelOrder.SetValue(order);
        data.TryClampLevelIndex();
        const auto info = data.GetLoadedLevelInfo();
        EXPECT_EQ(info.LevelId, "");
        EXPECT_FALSE(info.IsElite);
    }
    EXPECT_THAT(console.ErrorTexts(), testing::Contains(testing::HasSubstr("the active level order is empty")));
}

TEST_F(PersistentDataHandlerTest, ArenaLevelComesFromItsQueue) {
    PersistentDataHandler& data = MakeHandler();
    auto elite = data.EliteRoundsState.Value();
    elite.IsActive = true;
    elite.LevelQueue = {"level7", "level2"};
    data.EliteRoundsState.SetValue(elite);
    // Lies beyond the end of the two-entry queue on purpose: the level is the front of the queue,
    // "level7", and is not looked up by this index.
    data.EliteRoundsLevelIndex.SetValue(5);
    const auto info = data.GetLoadedLevelInfo();
    EXPECT_EQ(info.LevelId, "level7");
    EXPECT_TRUE(info.IsElite);
    EXPECT_THAT(LogLines("Elite rounds active, using queue."), testing::SizeIs(1));
}

TEST_F(PersistentDataHandlerTest, RatingIsOfferedOncePerListedIndexAlsoAfterARestart) {
    PersistentDataHandler& data = MakeHandler();
    data.CurrentLevel.SetValue(2);  // listed by the embedded economy (2, 5, 10, 20, 30)
    EXPECT_TRUE(data.ShouldShowRateUsPopup());
    // Asking is not free of side effects: a positive answer marks the index as offered, so the
    // same question returns false right afterwards. Call it only when the popup will really be
    // shown.
    EXPECT_FALSE(data.ShouldShowRateUsPopup());
    data.CurrentLevel.SetValue(3);
    EXPECT_FALSE(data.ShouldShowRateUsPopup());
    Restart(Start());
    PersistentDataHandler& later = MakeHandler();
    later.CurrentLevel.SetValue(2);
    // Index 2 was offered before the restart, and that is stored. Index 5 below is listed and new,
    // but a player who has already rated is not asked again.
    EXPECT_FALSE(later.ShouldShowRateUsPopup());
    later.CurrentLevel.SetValue(5);
    later.Rated.SetValue(true);
    EXPECT_FALSE(later.ShouldShowRateUsPopup());
}

TEST_F(PersistentDataHandlerTest, ABlankRemoteRatingListOffersThePopupNowhere) {
    // A list of blanks counts as a list without entries. It does not fall back to the embedded
    // one, or indices 2 and 5 would still offer the popup.
    SetRemoteValues({{"KIVO_rate_us", R"({"LevelIndices": "  "})"}});
    CreateRemoteConfigManager();
    PersistentDataHandler& data = MakeHandler();
    for (int level : {0, 2, 5}) {
        data.CurrentLevel.SetValue(level);
        EXPECT_FALSE(data.ShouldShowRateUsPopup()) << level;
    }
}

TEST_F(PersistentDataHandlerTest, CoinSkillAndRewardChangesSendOneCurrencyEventEach) {
    PersistentDataHandler& data = MakeHandler();
    StartAnalytics();
    // This counter is static and outlives a single test, so it has to start from zero for the
    // check for 40 to hold.
    ZuvodoRazidav::UI::ViewControllers::Coin::CoinCountView::PendingAnimationCount = 0;
    data.ChangeCoin(0, "none", true);
    data.ChangeSkill(SkillType::Hint, 0, "none");
    EXPECT_TRUE(AnalyticsEvents("game_currency_change").empty());

    data.ChangeSkill(SkillType::Hint, -1, "use");  // level index 0: an initial level, nothing spent
    // On an initial level the hint is free, so the count stays at 3. The use is still reported:
    // the first event has value -1 and final 3, so the final counts cannot be rebuilt by adding up
    // the values.
    EXPECT_EQ(data.HintState.Value().Count, 3);
    data.CurrentLevel.SetValue(4);
    data.ChangeSkill(SkillType::Compass, -1, "use");
    EXPECT_EQ(data.CompassState.Value().Count, 2);

    data.AddRewards({Reward{RewardType::Coin, SkillType::Hint, 40}, Reward{RewardType::Skill, SkillType::Hint, 2}},
                    "journey_event_claim", true);
    // 300 coins plus 40, and 3 hints plus 2. Only the coins go into the pending animation count.
    EXPECT_EQ(data.CoinCount.Value(), 340);
    EXPECT_EQ(data.HintState.Value().Count, 5);
    EXPECT_EQ(ZuvodoRazidav::UI::ViewControllers::Coin::CoinCountView::PendingAnimationCount, 40);

    const auto events = AnalyticsEvents("game_currency_change");
    // Two skill uses and two rewards make four events. The calls with an amount of 0 added none.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]["parameters"].dump(), R"({"screen":"NA","cur":"hint","value":-1,"final":3,"reason":"use"})");
    EXPECT_EQ(events[1]["parameters"].dump(), R"({"screen":"NA","cur":"compass","value":-1,"final":2,"reason":"use"})");
    EXPECT_EQ(events[2]["parameters"].dump(),
              R"({"screen":"NA","cur":"coin","value":40,"final":340,"reason":"journey_event_claim"})");
    EXPECT_EQ(events[3]["parameters"].dump(),
              R"({"screen":"NA","cur":"hint","value":2,"final":5,"reason":"journey_event_claim"})");
    // Numbers outside the enums must throw instead of falling through to some default skill or
    // reward; a new enum value therefore needs its own branch.
    EXPECT_THROW(data.GetSkillState(static_cast<SkillType>(7)), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(data.AddReward(Reward{static_cast<RewardType>(9), SkillType::Hint, 1}, "x", false),
                 Platform::ArgumentOutOfRangeException);
}

TEST_F(PersistentDataHandlerTest, EveryValueSurvivesARestart) {
    PersistentDataHandler& data = MakeHandler();
    data.OnAppStart();
    data.CurrentLevel.SetValue(6);
    data.AudioSessionState.SetValue({false, true});
    data.CurrentLevelSave.SetValue(std::make_shared<LevelSaveDataV2>("level7", "level7_v1"));
    data.HapticEnabled.SetValue(false);
    data.RatedLevels.SetValue({2, 5});
    data.NotificationsSetUntilDate.SetValue(Platform::DateTime(2026, 3, 25, 0, 0, 0, 0, Platform::DateTimeKind::Utc));
    data.ActiveLevelOrder.SetValue(Order(8));
    data.SelectedLanguage.SetValue("tr");
    auto elite = data.EliteRoundsState.Value();
    elite.LevelQueue = {"level3"};
    data.EliteRoundsState.SetValue(elite);
    data.PlayerName.SetValue("Ada");
    data.LevelDuration.SetValue(std::make_shared<std::vector<LevelDurationData>>(std::vector<LevelDurationData>{{"Level01", 95.5f}}));
    data.LevelCompletionTimestamps.SetValue(std::make_shared<std::vector<std::int64_t>>(std::vector<std::int64_t>{1, 2}));
    data.TotalItemsCollected.SetValue(42);
    data.SupportState.SetValue({"ada@example.org", "hello"});
    data.CoinCount.SetValue(1234);
    data.LastWelcomeBackClaimTime.SetValue(99);
    // Only has to be written so that its file exists for the check below; its content is not
    // compared afterwards.
    data.CityRushEventState.SetValue({});
    LoseFocus();
    // Taken before the restart, because losing focus stamps the session end. The clock then moves
    // on by 60 seconds, so the later comparison shows that the stored time was read and not
    // stamped afresh.
    const std::int64_t lostFocusAt = data.LastSessionEndTime.Value();
    EXPECT_EQ(lostFocusAt, TimeProvider::Now_UnixTimestampUtc());

    EXPECT_TRUE(std::filesystem::exists(DataDir() / "prefs.sqlite"));
    // These values live in separate files named after their keys, while the preference values
    // share one database. Both stores have to survive the restart.
    for (const char* key : {"data_schema_version", "elite_rounds_state", "level_completion_timestamps",
                            "total_items_collected", "city_rush_event_state"})
        EXPECT_TRUE(std::filesystem::exists(DataDir() / "kivo_save" / (std::string(key) + ".sav"))) << key;

    Restart(Platform::DateTime(Start().Ticks() + 60 * Platform::DateTime::TicksPerSecond, Platform::DateTimeKind::Utc));
    PersistentDataHandler& later = MakeHandler();
    EXPECT_EQ(later.CurrentLevelIndex(), 6);
    EXPECT_FALSE(later.AudioSessionState.Value().MusicEnabled);
    EXPECT_EQ(later.CurrentLevelSave.Value()->LevelBundleName, "level7_v1");
    EXPECT_FALSE(later.HapticEnabled.Value());
    EXPECT_THAT(later.RatedLevels.Value(), testing::ElementsAre(2, 5));
    EXPECT_EQ(later.NotificationsSetUntilDate.Value().Day(), 25);
    EXPECT_EQ(later.ActiveLevelOrder.Value()->size(), 8u);
    EXPECT_EQ(later.SelectedLanguage.Value(), "tr");
    EXPECT_THAT(later.EliteRoundsState.Value().LevelQueue, testing::ElementsAre("level3"));
    EXPECT_EQ(later.PlayerName.Value(), "Ada");
    EXPECT_EQ(later.LevelDuration.Value()->front().Duration, 95.5f);
    EXPECT_THAT(*later.LevelCompletionTimestamps.Value(), testing::ElementsAre(1, 2));
    EXPECT_EQ(later.TotalItemsCollected.Value(), 42);
    EXPECT_EQ(later.SupportState.Value().Message, "hello");
    EXPECT_EQ(later.CoinCount.Value(), 1234);
    EXPECT_EQ(later.DataSchemaVersion.Value(), 1);
    // OnAppStart is not called on the second handler, so the schema version and the day count seen
    // here come purely from storage.
    EXPECT_EQ(later.TotalDaysEntered.Value(), 1);
    EXPECT_EQ(later.LastSessionEndTime.Value(), lostFocusAt);
    EXPECT_EQ(later.LastWelcomeBackClaimTime.Value(), 99);
}

TEST_F(PersistentDataHandlerTest, ResetAllGoesBackToTheDefaults) {
    PersistentDataHandler& data = MakeHandler();
    data.CoinCount.SetValue(9);
    data.CurrentLevel.SetValue(9);
    // The call is static, yet the reference obtained earlier sees the defaults at once: the values
    // are reset in place and the handler is not replaced.
    PersistentDataHandler::Dev_ResetAll();
    EXPECT_EQ(data.CoinCount.Value(), 300);
    EXPECT_EQ(data.CurrentLevelIndex(), 0);
}

TEST_F(PersistentDataHandlerTest, DeveloperInputsReportTheirResults) {
    using Kivo::Core::DevPanel::DevPanelAdmin;
    // A pending enable: the panel records the messages.
    DevPanelAdmin::Enable();
    PersistentDataHandler& data = MakeHandler();
    // The inputs are static functions that return nothing, so the last panel message is the only
    // direct sign of whether an input was accepted.
    struct Case {
        void (*write)(const std::string&);
        std::string input;
        std::string message;
    };
    const std::vector<Case> cases = {
        {&PersistentDataHandler::SetDev_HintSkill, "7", "Hint skill count set to 7"},
        {&PersistentDataHandler::SetDev_HintSkill, "-1", "Invalid count: -1"},
        {&PersistentDataHandler::SetDev_CompassSkill, "x", "Invalid count: x"},
        {&PersistentDataHandler::SetDev_LevelNumber, "12", "Level set to: 12"},
        {&PersistentDataHandler::SetDev_LevelNumber, "twelve", "Invalid input \"twelve\""},
        {&PersistentDataHandler::SetDev_RoundNumber, "3", "Round set to 2"},
        {&PersistentDataHandler::SetDev_CoinCount, "-5", "Invalid input \"-5\""},
        {&PersistentDataHandler::SetDev_CoinCount, "450", "Coin count set to 450"},
        {&PersistentDataHandler::SetDev_CollectItems, "[\"nope\"]", "No valid GUIDs found in input."},
        {&PersistentDataHandler::SetDev_CollectItems, "03020100-0504-0706-0809-0a0b0c0d0e0f", "No active level save data."},
    };
    // The cases run in order on one handler and build on each other: the rejected -1 and -5 leave
    // their values alone, and the later checks see 7 hints and 450 coins. Round input 3 is stored
    // as 2, while level input 12 is shown again as 12. Both item inputs run without a level save,
    // and the first one complains about its GUIDs, so the text is checked before the save.
    for (const Case& c : cases) {
        c.write(c.input);
        ASSERT_FALSE(DevPanelAdmin::Messages().empty());
        EXPECT_EQ(DevPanelAdmin::Messages().back().Content, c.message) << c.input;
    }
    EXPECT_EQ(data.HintState.Value().Count, 7);
    EXPECT_EQ(PersistentDataHandler::Dev_LevelNumber(), "12");
    EXPECT_EQ(PersistentDataHandler::Dev_RoundNumber(), "2");
    EXPECT_EQ(data.CoinCount.Value(), 450);

    data.CurrentLevelSave.SetValue(std::make_shared<LevelSaveDataV2>("level1", "level1_v1"));
    // Pasted lists are read loosely: brackets, quotes and line breaks are ignored, the second GUID
    // needs no quotes, and "bad" is dropped without spoiling the rest. The result reads back as
    // plain comma-separated ids.
    PersistentDataHandler::SetDev_CollectItems(
        "[\"03020100-0504-0706-0809-0a0b0c0d0e0f\", \"bad\",\n 13020100-0504-0706-0809-0a0b0c0d0e0f]");
    EXPECT_EQ(DevPanelAdmin::Messages().back().Content, "Set 2 collected item IDs.");
    EXPECT_EQ(PersistentDataHandler::Dev_CollectItems(),
              "03020100-0504-0706-0809-0a0b0c0d0e0f,13020100-0504-0706-0809-0a0b0c0d0e0f");

    PersistentDataHandler::Dev_LogLevelDurations();
    EXPECT_EQ(DevPanelAdmin::Messages().back().Content, "No level duration data found.");
    data.LevelDuration.SetValue(std::make_shared<std::vector<LevelDurationData>>(
        std::vector<LevelDurationData>{{"Level01", 95.5f}, {"Level02", 61}}));
    PersistentDataHandler::Dev_LogLevelDurations();
    // Durations are shown as minutes and seconds with the fraction cut off: 95.5 becomes 1:35 and
    // 61 becomes 1:01, the seconds padded to two digits. The columns are padded with spaces up to
    // the line end, so the trailing blanks belong to the expected text.
    EXPECT_EQ(DevPanelAdmin::Messages().back().Content,
              "=== LEVEL DURATIONS ===\n#   Level ID            Duration    \n" + std::string(45, '-') +
                  "\n1   Level01             1:35        \n2   Level02             1:01        \n" +
                  std::string(45, '-') + "\nTotal: 2 levels");

    EXPECT_EQ(PersistentDataHandler::Dev_SkipOnboarding(), "Onboarding skipped.");
    EXPECT_TRUE(data.HintState.Value().IsUnlocked);
    // Skipping sets the index to 1 outright, also when a higher level had been entered before, as
    // it was here.
    EXPECT_EQ(data.CurrentLevelIndex(), 1);
}

}  // namespace
}  // namespace GameTests
