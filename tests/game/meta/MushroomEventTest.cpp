/*
 * Checks the event's rules from unlocking to payout, against a stored record and a configurable
 * ladder of reward steps. A finished level is committed first: its mushrooms go to PendingCount
 * and an animation is registered on the event object. Drain later moves PendingCount into Count
 * and grants the steps that the new total completes. The fixture gives each of its tests a new
 * data handler and config; ladders are set before the code that reads them, and Running stamps the
 * season start with the current time. Time is moved by clock jumps or by running frames, while the
 * plain config and helper tests need neither record nor clock.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdint>
#include <functional>
#include <string>
#include <memory>
#include <vector>

#include "game/StoredValuesTest.h"
#include "support/ConsoleCapture.h"
#include "game/ingame/data/ItemData.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/data/LevelItemData.h"
#include "game/ingame/data/SimpleGuid.h"
#include "game/main/postlevel/UpdateContext.h"
#include "game/meta/mushroom/MushroomEventHelpers.h"
#include "kivo/core/tools/timetools/TimeProvider.h"
#include "platform/loop/WallClock.h"
#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/meta/mushroom/MushroomEvent.h"
#include "game/meta/mushroom/MushroomEventConfig.h"
#include "game/meta/mushroom/MushroomEventState.h"
#include "game/meta/mushroom/MushroomInGameInfoView.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace MushroomEventTests {

using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::Meta::Mushroom::MushroomEvent;
using ZuvodoRazidav::Meta::Mushroom::MushroomEventConfig;
using ZuvodoRazidav::Meta::Mushroom::MushroomEventRewardItem;
using ZuvodoRazidav::Meta::Mushroom::MushroomEventSeasonConfig;
using ZuvodoRazidav::Meta::Mushroom::MushroomEventState;
using ZuvodoRazidav::Meta::Mushroom::MushroomInGameInfoView;
using ZuvodoRazidav::Meta::Mushroom::MushroomEventHelpers;
using ZuvodoRazidav::Meta::Mushroom::MushroomRewardType;
using ZuvodoRazidav::InGame::Data::ItemData;
using ZuvodoRazidav::InGame::Data::LevelData;
using ZuvodoRazidav::InGame::Data::LevelItemData;
using ZuvodoRazidav::Main::PostLevel::GameSessionResult;
using ZuvodoRazidav::Main::PostLevel::UpdateContext;

// A Standard step of that many mushrooms granting that many coins.
MushroomEventRewardItem Step(int mushrooms, int coins = 10) {
    // The second field is minutes and the third is mushrooms; both are ints, so swapping them
    // would still compile.
    return {ZuvodoRazidav::Meta::Reward::Coins(coins), 0, mushrooms, MushroomRewardType::Standard};
}
// A step of that many mushrooms adding minutes of double time.
MushroomEventRewardItem DoubleStep(int mushrooms, int minutes) {
    return {{}, minutes, mushrooms, MushroomRewardType::Double};
}

// The key ends up in CustomCollectKey, which LevelOf fills differently for its two kinds.
std::shared_ptr<ItemData> Kind(const std::string& name, const std::string& key) {
    ItemData::Fields fields;
    fields.CustomCollectKey = key;
    return std::make_shared<ItemData>(name, fields);
}

// A level of the given plain items and mushrooms, in that order.
std::shared_ptr<LevelData> LevelOf(int plain, int mushrooms) {
    LevelData::Fields fields;
    fields.Id = "level07";
    const auto star = Kind("Star", "");
    const auto mushroom = Kind("Mushroom", "mushroom");
    // Each item gets a new id, so two levels built alike share no ids. Tests must read ids from
    // the very level they pass on.
    const auto add = [&fields](const std::shared_ptr<ItemData>& kind, float x) {
        fields.Items.emplace_back(kind, Platform::Vector2{x, 0}, 0, false, ZuvodoRazidav::InGame::Data::SimpleGuid::New(),
                                  ZuvodoRazidav::InGame::Data::SimpleGuid(), false, 0.0f, Platform::Vector2{1, 1}, nullptr);
    };
    // Plain items take the first indices: LevelOf(4, 3) has stars at 0 to 3 and mushrooms at 4, 5
    // and 6. The index lists in the tests depend on this order.
    for (int i = 0; i < plain; ++i) add(star, static_cast<float>(i));
    for (int i = 0; i < mushrooms; ++i) add(mushroom, static_cast<float>(-i));
    return std::make_shared<LevelData>("Level07", std::move(fields));
}

// Indices are not range checked, so each must be below the level's item count.
std::vector<std::string> IdsOf(const LevelData& level, std::vector<std::size_t> indices) {
    std::vector<std::string> ids;
    for (std::size_t i : indices) ids.push_back(level.Items()[i].Id().ToString());
    return ids;
}

class MushroomEventTest : public GameTests::StoredValuesTest {
public:
    void SetUp() override {
        StoredValuesTest::SetUp();
        // The handler must exist before Data() is used, since that dereferences it. The config is
        // kept in a member as well, so tests can change its contents after it has been handed
        // over.
        MakeHandler();
        config = std::make_shared<ZuvodoRazidav::Config::GameConfig>();
        SetGameConfig(config);
    }
    void TearDown() override {
        // The message about a missing season is logged once and then remembered beyond a single
        // event object. Resetting it here keeps one test from silencing it for the next.
        MushroomEvent::Test_ResetNoSeasonLog();
        StoredValuesTest::TearDown();
    }
    ZuvodoRazidav::PersistentData::PersistentDataHandler& Data() { return *Game::PersistentDataHandler(); }
    // Seasons whose ladders have steps of the given mushroom counts.
    void SetSeasons(const std::vector<std::vector<int>>& ladders) {
        std::vector<std::vector<MushroomEventRewardItem>> steps;
        for (const std::vector<int>& ladder : ladders) {
            // The ladder is added before its steps, so an empty inner list still yields a season,
            // one without steps.
            steps.emplace_back();
            for (int count : ladder) steps.back().push_back(Step(count));
        }
        SetLadders(steps);
    }
    // Switched on from level 0, seven-day seasons with these ladders.
    MushroomEventConfig& SetLadders(const std::vector<std::vector<MushroomEventRewardItem>>& ladders) {
        // Builds a whole new config object and returns a reference into it. The config member owns
        // it, so a later call to SetLadders can leave an earlier reference dangling.
        auto mushroom = std::make_shared<MushroomEventConfig>();
        mushroom->IsDisabled_ = false;
        mushroom->RequiredLevel_ = 0;
        for (const auto& ladder : ladders) {
            auto season = std::make_shared<MushroomEventSeasonConfig>();
            season->RewardItems_ = ladder;
            mushroom->Seasons_.push_back(season);
        }
        config->MushroomEventConfig_ = mushroom;
        return *mushroom;
    }
    static std::int64_t Now() { return Kivo::Core::Tools::TimeTools::TimeProvider::Now_UnixTimestampUtc(); }
    // A season running since now, with that much claimed and pending.
    void Running(int count = 0, int pending = 0, std::int64_t doubleUntil = 0) {
        // Touches these five fields only; the season index and tutorial flags keep their values.
        // Calling it again restarts the season from the present moment.
        Data().MushroomEventState.Edit([&](MushroomEventState& state) {
            state.IsUnlocked = true;
            state.StartUnixTimestamp = Now();
            state.Count = count;
            state.PendingCount = pending;
            state.DoubleExpireUnixTimestamp = doubleUntil;
        });
    }
    const MushroomEventState& State() { return Data().MushroomEventState.Value(); }
    // A level's end with these items of the level found.
    static UpdateContext LevelEnd(std::shared_ptr<LevelData> level, std::vector<std::string> found) {
        // The level may be null, which the commit test uses. The ids are moved into a shared
        // constant list, so the result owns its own copy.
        GameSessionResult result;
        result.CollectedLevelItemIds = std::make_shared<const std::vector<std::string>>(std::move(found));
        result.LevelData = std::move(level);
        return UpdateContext::PostGame({}, 1, std::move(result));
    }

    std::shared_ptr<ZuvodoRazidav::Config::GameConfig> config;
    // Error lines go to the console.
    Testing::ConsoleCapture console;
};

TEST_F(MushroomEventTest, TheInLevelTutorialIsNeededOnceTheEventIsUnlockedAndStartedUntilItIsDone) {
    struct Case {
        const char* name;
        bool unlocked;
        std::int64_t start;
        bool done;
        bool needed;
    };
    // Three conditions must hold together: unlocked, a start time above zero, and the tutorial not
    // done. Each of the first two is also tried without the other, and start time 1 is the
    // smallest that counts.
    const std::vector<Case> cases = {
        {"fresh device", false, 0, false, false},
        {"unlocked, never started", true, 0, false, false},
        {"started but locked", false, 1000, false, false},
        {"start time 1", true, 1, false, true},
        {"running season", true, 1773144000, false, true},
        {"tutorial done", true, 1773144000, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Data().MushroomEventState.Edit([&c](MushroomEventState& state) {
            state.IsUnlocked = c.unlocked;
            state.StartUnixTimestamp = c.start;
            state.GameplayOnboardingComplete = c.done;
        });
        EXPECT_EQ(MushroomEvent::NeedsGameplayOnboarding(), c.needed);
    }
}

TEST_F(MushroomEventTest, CompletingTheTutorialStoresTheFlagAndKeepsTheRestOfTheRecord) {
    Data().MushroomEventState.Edit([](MushroomEventState& state) {
        state.IsUnlocked = true;
        state.StartUnixTimestamp = 1773144000;
        state.Count = 4;
        state.SeasonIndex = 2;
    });
    MushroomEvent::CompleteGameplayOnboarding();
    EXPECT_FALSE(MushroomEvent::NeedsGameplayOnboarding());

    // The record is read again through a new handler after the restart, so the checks cover what
    // was stored and not just the value in memory. The reference is taken afterwards because it
    // belongs to the new handler.
    Restart(Start());
    MakeHandler();
    const MushroomEventState& state = Data().MushroomEventState.Value();
    EXPECT_TRUE(state.GameplayOnboardingComplete);
    EXPECT_TRUE(state.IsUnlocked);
    EXPECT_EQ(state.StartUnixTimestamp, 1773144000);
    EXPECT_EQ(state.Count, 4);
    EXPECT_EQ(state.SeasonIndex, 2);
}

TEST_F(MushroomEventTest, TheStoredRecordReadsFromAnEmptyObjectAsTheDefault) {
    // Missing keys must fall back to defaults; a reader that demanded each key would throw on this
    // object.
    const MushroomEventState state = nlohmann::json::object().get<MushroomEventState>();
    EXPECT_FALSE(state.IsUnlocked);
    EXPECT_FALSE(state.GameplayOnboardingComplete);
    EXPECT_EQ(state.StartUnixTimestamp, 0);
    EXPECT_EQ(state.Count, 0);
    EXPECT_EQ(state.SeasonIndex, 0);
}

TEST_F(MushroomEventTest, AllRewardsAreClaimedWhenTheClaimedCountPaysEveryStepOfTheCurrentSeason) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> ladders;
        int count, seasonIndex;
        bool allClaimed;
    };
    // The ladder {2, 3} costs 5, so 4 pays just the first step. With two seasons, index 3 gives 3
    // mod 2 = 1, the ladder of 10, which 3 does not pay; index 4 gives 0, the ladder of 1, which
    // it does. Having no season is not the same as having claimed everything.
    const std::vector<Case> cases = {
        {"nothing claimed", {{2, 3}}, 0, 0, false},
        {"one short of the last step", {{2, 3}}, 4, 0, false},
        {"exactly the ladder", {{2, 3}}, 5, 0, true},
        {"beyond the ladder", {{2, 3}}, 9, 0, true},
        {"the season index cycles to the long ladder", {{1}, {10}}, 3, 3, false},
        {"the season index cycles to the short ladder", {{1}, {10}}, 3, 4, true},
        {"no season", {}, 50, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetSeasons(c.ladders);
        Data().MushroomEventState.Edit([&c](MushroomEventState& state) {
            state.Count = c.count;
            state.SeasonIndex = c.seasonIndex;
        });
        EXPECT_EQ(MushroomEvent::IsAllRewardsClaimed(), c.allClaimed);
    }
}

TEST_F(MushroomEventTest, WithoutSettingsOrStoredValuesTheQueriesAnswerAndChangeNothing) {
    // First the game config lacks the event's settings, then the game config itself is gone; the
    // queries must cope with both.
    config->MushroomEventConfig_.reset();
    EXPECT_FALSE(MushroomEvent::IsAllRewardsClaimed());
    SetGameConfig(nullptr);
    EXPECT_FALSE(MushroomEvent::IsAllRewardsClaimed());
    EXPECT_EQ(MushroomEvent::CurrentSeason(), nullptr);
}

TEST_F(MushroomEventTest, TheInLevelPanelHidesAfterItsDisplayTimeUnlessPausedOrRestarted) {
    auto* panel = Platform::GameObject::CreateUI("MushroomPanel")->AddComponent<MushroomInGameInfoView>();
    // Turns seconds into frames at 60 per second. The added half rounds to the nearest frame,
    // since the cast alone would cut 173.99 down to 173.
    auto seconds = [this](double s) { RunFrames(static_cast<int>(s * 60 + 0.5)); };

    panel->Show();
    // The two checks, at 2.9 and 3.1 seconds, bracket the moment of hiding without depending on
    // the exact frame.
    seconds(2.9);
    EXPECT_TRUE(panel->IsShown());
    seconds(0.2);
    EXPECT_FALSE(panel->IsShown()) << "hidden DisplayDuration after the show";

    panel->Show();
    seconds(2);
    // Restarted at 2 seconds, the panel is still up at 4, past its first deadline, and gone by
    // 5.1.
    panel->RestartHideDelay();
    seconds(2);
    EXPECT_TRUE(panel->IsShown()) << "a restart waits the whole time again";
    seconds(1.1);
    EXPECT_FALSE(panel->IsShown());

    panel->Show();
    panel->PauseAutoHide();
    seconds(10);
    EXPECT_TRUE(panel->IsShown()) << "paused, it stays";
    // A restart also ends the pause: the panel had stayed for 10 seconds and now hides within 3.1.
    panel->RestartHideDelay();
    seconds(3.1);
    EXPECT_FALSE(panel->IsShown());

    panel->Show();
    Platform::Destroy(panel->GetGameObject());
    seconds(4);  // the pending wait ends quietly with the panel gone
}

TEST(MushroomEventConfigTest, TheLadderArithmeticWalksTheStepsInOrder) {
    MushroomEventSeasonConfig season;
    // The running costs are 1, 3 and 6, which the table below relies on.
    season.RewardItems_ = {Step(1), Step(2), Step(3)};
    // For a total of 5, 1 + 2 = 3 pays two steps, and the remaining 2 count towards the third,
    // giving index 2 at 2 of 3.
    struct Case {
        int total, claimed, consumedBefore, index, achieved, needed;
    };
    // consumedBefore is asked of the step index equal to total, clamped to the ladder.
    for (const Case& c : std::vector<Case>{{-1, 0, 0, 0, -1, 1},
                                           {0, 0, 0, 0, 0, 1},
                                           {1, 1, 1, 1, 0, 2},
                                           {2, 1, 3, 1, 1, 2},
                                           {3, 2, 6, 2, 0, 3},
                                           {5, 2, 6, 2, 2, 3},
                                           {6, 3, 6, 2, 3, 3},
                                           {100, 3, 6, 2, 3, 3}}) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(MushroomEventConfig::CountClaimedRewards(season, c.total), c.claimed);
        // The same number serves here as a step index, not as a mushroom total. Index 2 has 1 + 2
        // = 3 before it; 5 is clamped to the ladder's length and gives 6, and -1 gives 0.
        EXPECT_EQ(MushroomEventConfig::GetMushroomsConsumedBeforeReward(season, c.total), c.consumedBefore);
        const auto info = MushroomEventConfig::GetRewardProgressInfo(season, c.total);
        // Once the ladder is paid, the info stays on the last step and shows it full: totals 6 and
        // 100 both give index 2 at 3 of 3. A total of -1 is not clamped and shows as -1 achieved.
        EXPECT_EQ(info.Index, c.index);
        EXPECT_EQ(info.AchievedCount, c.achieved);
        EXPECT_EQ(info.TotalCount, c.needed);
    }
}

TEST(MushroomEventConfigTest, SeasonsRepeatInACycleAndUnusableSeasonsAreNone) {
    MushroomEventConfig config;
    EXPECT_EQ(config.GetSeason(0), nullptr) << "no season listed";
    for (int i = 0; i < 3; ++i) {
        auto season = std::make_shared<MushroomEventSeasonConfig>();
        season->RewardItems_ = {Step(i + 1)};
        config.Seasons_.push_back(season);
    }
    ASSERT_NE(config.GetSeason(5), nullptr);
    EXPECT_EQ(config.GetSeason(5), config.Seasons_[2].get()) << "index 5 of three seasons is the third";
    EXPECT_EQ(config.GetSeason(3), config.Seasons_[0].get());
    EXPECT_EQ(config.GetSeason(-1), nullptr);
    // A fourth season changes the cycle length, so index 3, which wrapped to the first season
    // before, now lands on this empty one and gives null.
    config.Seasons_.push_back(std::make_shared<MushroomEventSeasonConfig>());
    EXPECT_EQ(config.GetSeason(3), nullptr) << "a season without steps";
    // An empty ladder reports a needed count of 0, so a caller that divides by it must check
    // first.
    EXPECT_EQ(MushroomEventConfig::GetRewardProgressInfo(*config.Seasons_[3], 4).TotalCount, 0);
    EXPECT_EQ(config.EventDurationSeconds(), 7 * 86400);
    config.EventDurationInDays_ = 30000;
    // 30000 days are 2,592,000,000 seconds, more than a 32-bit signed int can hold, so the
    // widening must come before the multiplication.
    EXPECT_EQ(config.EventDurationSeconds(), std::int64_t{30000} * 86400) << "formed in 64 bits";
}

TEST_F(MushroomEventTest, ARecordStoredBeforeTheNewFieldsReadsThemAsZero) {
    // This record lacks OnboardingComplete, PendingCount and DoubleExpireUnixTimestamp. Reading it
    // must keep the known values and must not throw.
    const nlohmann::json old = {{"IsUnlocked", true}, {"GameplayOnboardingComplete", true},
                                {"StartUnixTimestamp", 1773144000}, {"Count", 4}, {"SeasonIndex", 2}};
    const MushroomEventState state = old.get<MushroomEventState>();
    EXPECT_TRUE(state.IsUnlocked);
    EXPECT_EQ(state.Count, 4);
    EXPECT_FALSE(state.OnboardingComplete);
    EXPECT_EQ(state.PendingCount, 0);
    EXPECT_EQ(state.DoubleExpireUnixTimestamp, 0);
    EXPECT_TRUE(state.IsActive());
    EXPECT_FALSE(state.IsUnlockedButNeverStarted());
}

TEST_F(MushroomEventTest, TheSeasonClockAndDoubleTimeAreReadFromTheRecord) {
    SetSeasons({{1}});
    // Zero seconds remain although the event has not expired, so a remaining time of zero cannot
    // stand in for IsExpired.
    EXPECT_EQ(MushroomEvent::RemainingSeconds(), 0) << "never started";
    EXPECT_FALSE(MushroomEvent::IsExpired());
    // The exact comparisons below count on the clock moving only through the jumps.
    Running(0, 0, Now() + 60);
    EXPECT_EQ(MushroomEvent::RemainingSeconds(), 7 * 86400);
    EXPECT_TRUE(State().IsDoubleTimeActive());
    MushroomEvent event;
    EXPECT_EQ(event.DoubleTimeLeft(), 60);
    Platform::WallClock::JumpForward(60);
    EXPECT_FALSE(State().IsDoubleTimeActive()) << "strictly before the end";
    EXPECT_EQ(event.DoubleTimeLeft(), 0);
    // A season lasts 604800 seconds. After 60 and then 604739 seconds, 604799 have passed and one
    // is left; the next second is the first expired one.
    Platform::WallClock::JumpForward(7 * 86400 - 61);
    EXPECT_FALSE(MushroomEvent::IsExpired());
    EXPECT_EQ(MushroomEvent::RemainingSeconds(), 1);
    Platform::WallClock::JumpForward(1);
    EXPECT_TRUE(MushroomEvent::IsExpired());
    Platform::WallClock::JumpForward(86400);
    EXPECT_EQ(MushroomEvent::RemainingSeconds(), 0) << "never negative";
}

TEST_F(MushroomEventTest, UnlockOnboardingAndTheMenuBlockFollowTheSwitchTheLevelAndTheRecord) {
    // The reference points at the live settings, so changing the required level or the switch
    // takes effect at once.
    MushroomEventConfig& settings = SetLadders({{Step(1)}});
    settings.RequiredLevel_ = 10;
    using Info = ZuvodoRazidav::InGame::Session::LoadedLevelInfo;
    const UpdateContext context = UpdateContext::AppLaunch();
    MushroomEvent event;
    // The level info holds a zero-based index, whereas CurrentLevel below is compared with the
    // required level directly: index 9 and CurrentLevel 10 both just reach level 10.
    EXPECT_TRUE(MushroomEvent::RequiresOnboarding(Info("level10", 9, false))) << "index 9 reaches level 10";
    EXPECT_FALSE(MushroomEvent::RequiresOnboarding(Info("level09", 8, false)));
    EXPECT_TRUE(MushroomEvent::RequiresOnboarding(Info("arena", 0, true))) << "an arena level ignores the level";
    Data().CurrentLevel.SetValue(9);
    MushroomEvent::TryUnlock();
    EXPECT_FALSE(State().IsUnlocked);
    EXPECT_FALSE(event.ShouldPostLevelBlockInteraction(context));
    Data().CurrentLevel.SetValue(10);
    MushroomEvent::TryUnlock();
    EXPECT_TRUE(State().IsUnlocked);
    // One line in total shows that the refused attempt at level 9 logged nothing.
    EXPECT_EQ(LogLines("Mushroom event unlocked.").size(), 1u);
    EXPECT_TRUE(event.ShouldPostLevelBlockInteraction(context)) << "unlocked, never started";
    // The menu block applies in two phases, before the first start and after expiry; a running
    // season lies between them and blocks nothing.
    Running();
    EXPECT_FALSE(MushroomEvent::RequiresOnboarding(Info("level10", 9, false))) << "already started";
    EXPECT_FALSE(event.ShouldPostLevelBlockInteraction(context));
    Platform::WallClock::JumpForward(7 * 86400);
    EXPECT_TRUE(event.ShouldPostLevelBlockInteraction(context)) << "expired";
    // The switch is tested while the season is expired, so it must win over a condition that would
    // otherwise block.
    settings.IsDisabled_ = true;
    EXPECT_FALSE(event.ShouldPostLevelBlockInteraction(context));
    // The current level stays at 10, which was enough to unlock before, so the switch alone
    // accounts for the refusal.
    Data().MushroomEventState.Edit([](MushroomEventState& state) { state = MushroomEventState(); });
    MushroomEvent::TryUnlock();
    EXPECT_FALSE(State().IsUnlocked) << "no unlock under the kill switch";
    EXPECT_FALSE(MushroomEvent::RequiresOnboarding(Info("arena", 0, true)));
}

TEST_F(MushroomEventTest, TheCommitAddsTheLevelsMushroomsToPendingTwiceOverInDoubleTime) {
    SetLadders({{Step(2), Step(3)}});
    const auto level = LevelOf(4, 3);
    struct Case {
        const char* name;
        std::vector<std::size_t> found;
        std::int64_t doubleFromNow;
        int pendingAdded;
    };
    // Pending starts at 2 in each row. Three mushrooms in double time add 3 * 2 = 6; an end time
    // equal to now no longer doubles, because double time holds strictly before its end.
    const std::vector<Case> cases{
        {"three mushrooms and a plain item", {0, 4, 5, 6}, 0, 3},
        {"three in double time", {4, 5, 6}, 60, 6},
        {"double time ended a second ago", {4, 5}, -1, 2},
        {"double time ends now", {4}, 0, 1},
        {"plain items only", {0, 1}, 60, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Running(1, 2, Now() + c.doubleFromNow);
        // The waiting animation lives on the event object and the counts in the stored record, so
        // a new object gives each row an empty cycle.
        MushroomEvent event;
        event.UpdateStateWithContext(LevelEnd(level, IdsOf(*level, c.found)));
        EXPECT_EQ(State().PendingCount, 2 + c.pendingAdded);
        // A commit leaves the claimed count alone; that number changes when the rewards are
        // claimed.
        EXPECT_EQ(State().Count, 1);
        int raw = -1, fromClaimed = -1;
        MushroomEvent::RewardProgressInfo from;
        // Without a counted mushroom no animation is registered, and the outputs are not checked.
        EXPECT_EQ(event.CurrentCycle().TryConsumeCommitAnimation(raw, from, fromClaimed), c.pendingAdded > 0);
        if (c.pendingAdded == 0) continue;
        // Takes off the plain item where the row lists index 0: the first row has 4 ids and so 3
        // mushrooms. Doubling raises the pending count but not this number.
        EXPECT_EQ(raw, static_cast<int>(c.found.size()) - (c.found.front() == 0 ? 1 : 0)) << "stars before doubling";
        EXPECT_EQ(fromClaimed, 1) << "1 + 2 pays the first step";
        // The animation starts from the progress before the commit: 1 + 2 = 3 pays the step of 2
        // and leaves 1 of 3 on the next.
        EXPECT_EQ(from.Index, 1);
        EXPECT_EQ(from.AchievedCount, 1);
        EXPECT_EQ(from.TotalCount, 3);
        EXPECT_FALSE(event.CurrentCycle().TryConsumeCommitAnimation(raw, from, fromClaimed)) << "played once";
    }
    // Only the double time row takes 2 pending to 8. The cycle line shows the undoubled count, so
    // both rows with three mushrooms produce it.
    EXPECT_EQ(LogLines("Commit: rawCount=3 multiplier=2, PendingCount+=6 (new PendingCount=8).").size(), 1u);
    EXPECT_EQ(LogLines("Cycle registered: rawPickupCount=3 fromInfo=(index=1 1/3) fromClaimed=1.").size(), 2u);
}

TEST_F(MushroomEventTest, TheCommitChangesNothingWhenItHasNothingToCommitTo) {
    MushroomEventConfig& settings = SetLadders({{Step(2)}});
    const auto level = LevelOf(1, 2);
    const std::vector<std::string> found = IdsOf(*level, {1, 2});
    MushroomEvent event;
    // No season has been started in this record, so the mushrooms have nothing to go to.
    event.UpdateStateWithContext(LevelEnd(level, found));
    EXPECT_EQ(State().PendingCount, 0) << "not started";
    Running();
    event.UpdateStateWithContext(UpdateContext::AppLaunch());
    EXPECT_EQ(State().PendingCount, 0) << "an app launch";
    // Ids alone cannot be told apart as mushrooms or plain items, so a missing level drops the
    // commit and reports how many ids came in.
    event.UpdateStateWithContext(LevelEnd(nullptr, found));
    EXPECT_EQ(console.Matching("Commit skipped: sessionResult.LevelData is null (collectedIdsCount=2).").size(), 1u);
    event.UpdateStateWithContext(UpdateContext::PostGame({}, 1, {}));
    settings.IsDisabled_ = true;
    event.UpdateStateWithContext(LevelEnd(level, found));
    EXPECT_EQ(LogLines("Kill-switch freeze: Config.IsDisabled is true \u2014 skipped commit no-op.").size(), 1u);
    EXPECT_EQ(State().PendingCount, 0);
    EXPECT_FALSE(event.CurrentCycle().HasPendingCommitAnimation());
    settings.IsDisabled_ = false;
    // The calls that were skipped are not made up for later: the two mushrooms of this one level
    // are all that is pending.
    event.UpdateStateWithContext(LevelEnd(level, found));
    EXPECT_EQ(State().PendingCount, 2) << "the stored record resumes when the switch clears";
    event.OnSessionEnded(nullptr, false);
    EXPECT_FALSE(event.CurrentCycle().HasPendingCommitAnimation()) << "continuous play drops the animation";
}

TEST_F(MushroomEventTest, TheClaimGrantsTheCompletedStepsAndMovesEveryPendingMushroomIntoTheCount) {
    StartAnalytics();
    // The first season's running costs are 1, 3, 6 and 7. The second season lets the season index
    // in the analytics events mean something.
    SetLadders({{Step(1, 20), DoubleStep(2, 30), Step(3, 40), DoubleStep(1, 15)}, {Step(5)}});
    struct Case {
        const char* name;
        int count, pending;
        std::int64_t doubleFromNow;
        int from, to, coins;
        std::int64_t doubleEndFromNow;
    };
    // From and to are the numbers of steps paid before and after, so the steps granted run from
    // the first up to but not including the second. Count 1 with 6 pending goes from 1 step to 4:
    // 40 coins plus 30 + 15 minutes. Count 6 with 10 pending pays just the last step, 15 minutes.
    const std::vector<Case> cases{
        {"the first two steps, double time from now", 0, 3, -100, 0, 2, 20, 30 * 60},
        {"running double time is extended from its end", 0, 3, 600, 0, 2, 20, 600 + 30 * 60},
        {"no step completed", 1, 1, 0, 1, 1, 0, 0},
        {"two double steps add up", 1, 6, 0, 1, 4, 40, 45 * 60},
        {"beyond the ladder's end", 6, 10, 0, 3, 4, 0, 15 * 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Running(c.count, c.pending, Now() + c.doubleFromNow);
        // The purse is not reset between rows, so each row compares with the amount it started
        // from.
        const int coins = Data().CoinCount.Value();
        const auto result = MushroomEvent::Drain();
        EXPECT_EQ(result.FromRewardIndex, c.from);
        EXPECT_EQ(result.ToRewardIndex, c.to);
        int granted = 0;
        for (const auto& reward : result.AwardedRewards) granted += reward.Value;
        EXPECT_EQ(granted, c.coins);
        EXPECT_EQ(Data().CoinCount.Value(), coins + c.coins);
        // Mushrooms beyond the last paid step are kept as progress, and the count may exceed the
        // ladder: the last row ends at 16 against a cost of 7.
        EXPECT_EQ(State().Count, c.count + c.pending);
        EXPECT_EQ(State().PendingCount, 0);
        // Zero in the last column means that no double step was reached, so the stored end time
        // must be untouched, even if it has already passed.
        const std::int64_t expected = c.doubleEndFromNow == 0 ? Now() + c.doubleFromNow : Now() + c.doubleEndFromNow;
        EXPECT_EQ(State().DoubleExpireUnixTimestamp, expected);
    }
    std::vector<std::string> claims;
    for (const auto& event : AnalyticsEvents("game_currency_change"))
        if (event["parameters"]["reason"] == "mushroom_event_claim")
            claims.push_back(event["parameters"]["season_index"].dump() + ":" + event["parameters"]["reward_index"].dump());
    // Step 0 pays coins in the first two rows and step 2 in the fourth. The double time steps add
    // no entry with this reason.
    EXPECT_EQ(claims, (std::vector<std::string>{"0:0", "0:0", "0:2"}));
    EXPECT_EQ(LogLines("Drain award: index=2 type=Standard reward=Coin:40.").size(), 1u);
    EXPECT_EQ(LogLines("Drain start: fromIndex=1 toIndex=4 Count=1 PendingCount=6.").size(), 1u);
}

TEST_F(MushroomEventTest, UnderTheKillSwitchOrWithoutPendingMushroomsTheClaimIsEmpty) {
    MushroomEventConfig& settings = SetLadders({{Step(1)}});
    Running(0, 0);
    auto result = MushroomEvent::Drain();
    EXPECT_TRUE(result.AwardedRewards.empty());
    // Four pending would pay the single step, so the unchanged record below is due to the switch.
    // The claim is only deferred, since the mushrooms stay pending.
    Running(0, 4);
    settings.IsDisabled_ = true;
    result = MushroomEvent::Drain();
    EXPECT_EQ(result.FromRewardIndex, 0);
    EXPECT_EQ(result.ToRewardIndex, 0);
    EXPECT_EQ(State().PendingCount, 4);
    EXPECT_EQ(LogLines("Drain: kill-switch active (Config.IsDisabled) \u2014 no-op.").size(), 1u);
}

TEST_F(MushroomEventTest, WithoutAUsableSeasonTheEventStaysIdleAndSaysSoOnce) {
    const auto level = LevelOf(1, 3);
    // The two rounds are a config with no season at all and one whose only season has no steps;
    // both must behave alike.
    for (const auto& ladders : std::vector<std::vector<std::vector<MushroomEventRewardItem>>>{{}, {{}}}) {
        SCOPED_TRACE(ladders.size());
        SetLadders(ladders);
        Running(0, 5);
        MushroomEvent event;
        event.UpdateStateWithContext(LevelEnd(level, IdsOf(*level, {1, 2, 3})));
        EXPECT_EQ(State().PendingCount, 5) << "nothing committed";
        EXPECT_EQ(MushroomEvent::Drain().ToRewardIndex, 0);
        EXPECT_EQ(State().PendingCount, 5) << "nothing drained";
        const auto modifications = MushroomEvent::GetLevelModifications(*level);
        // The level's mushrooms still get entries, each disabled. A null result would mean that
        // the level has no mushrooms.
        ASSERT_NE(modifications, nullptr);
        for (const auto& [id, modification] : *modifications) EXPECT_TRUE(modification.IsDisabled());
        EXPECT_FALSE(MushroomEvent::IsAllRewardsClaimed());
        EXPECT_EQ(MushroomEvent::GetRewardInfo(3).TotalCount, 0);
        // The progress query can answer with an empty result, but there is no step to return here,
        // so asking for one throws.
        EXPECT_THROW(MushroomEvent::GetRewardItem(0), Platform::ArgumentOutOfRangeException);
    }
    // One message covers both rounds and all the calls in them, because it is remembered outside
    // the event object and reset in TearDown.
    EXPECT_EQ(console.Matching("No usable season").size(), 1u);
}

TEST_F(MushroomEventTest, MushroomsShowOnlyWhileTheEventRunsAndItsLadderIsNotFinished) {
    MushroomEventConfig& settings = SetLadders({{Step(2), Step(3)}});
    auto sprite = std::make_shared<Platform::Sprite>();
    // The settings hold their seasons as pointers to const. The season was created non-const in
    // SetLadders, so casting that away to set the sprite is well defined.
    std::const_pointer_cast<MushroomEventSeasonConfig>(settings.Seasons_[0])->SeasonSprite_ = sprite;
    EXPECT_EQ(MushroomEvent::GetLevelModifications(*LevelOf(5, 0)), nullptr) << "no mushroom, no dictionary";
    const auto level = LevelOf(2, 3);
    struct Case {
        const char* name;
        // Takes the fixture as a parameter and calls Running through it. That compiles because the
        // fixture's members are public; protected ones could not be reached through a base class
        // reference.
        std::function<void(MushroomEventTest&)> arrange;
        bool shown;
    };
    // Only the claimed count decides whether the ladder is finished. In the running row, 4 claimed
    // of 5 still shows the mushrooms although 9 more are pending.
    const std::vector<Case> cases{
        {"not started", [](MushroomEventTest&) {}, false},
        {"running", [](MushroomEventTest& t) { t.Running(4, 9); }, true},
        {"expired but not rolled over", [](MushroomEventTest& t) {
             t.Running(4);
             Platform::WallClock::JumpForward(8 * 86400);
         }, true},
        {"ladder claimed", [](MushroomEventTest& t) { t.Running(5); }, false},
        {"switched off", [&settings](MushroomEventTest& t) {
             t.Running();
             settings.IsDisabled_ = true;
         }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows leave the record and the switch changed, so both are reset first. The clock jump of
        // the expired row is not undone; later rows stay valid because Running takes its start
        // from the moved clock.
        Data().MushroomEventState.Edit([](MushroomEventState& state) { state = MushroomEventState(); });
        settings.IsDisabled_ = false;
        c.arrange(*this);
        const auto modifications = MushroomEvent::GetLevelModifications(*level);
        ASSERT_NE(modifications, nullptr);
        ASSERT_EQ(modifications->size(), 3u) << "the mushrooms only";
        for (std::size_t i = 2; i < 5; ++i) {
            const auto& modification = modifications->at(level->Items()[i].Id());
            EXPECT_EQ(modification.IsDisabled(), !c.shown);
            // The replacement sprite is set on disabled entries too, so a caller must test
            // IsDisabled and not infer it from the sprite.
            EXPECT_EQ(modification.ReplacementSprite(), sprite);
            EXPECT_EQ(modification.ReplacementTemplate(), nullptr);
        }
    }
}

TEST(MushroomEventHelpersTest, OnlyFoundMushroomsOfTheLevelCountByExactIdText) {
    const auto level = LevelOf(2, 3);
    const std::string mushroom = level->Items()[3].Id().ToString();
    std::string upper = mushroom;
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF. The row tests something only if the id contains a lower-case letter.
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    struct Case {
        const char* name;
        std::vector<std::string> found;
        int count;
    };
    // The repeated id shows that the result counts the level's items that were found, not the
    // entries in the found list.
    const std::vector<Case> cases{
        {"nothing found", {}, 0},
        {"plain items", IdsOf(*level, {0, 1}), 0},
        {"two mushrooms and a plain item", IdsOf(*level, {0, 2, 4}), 2},
        {"all three", IdsOf(*level, {2, 3, 4}), 3},
        {"a found id twice counts its item once", {mushroom, mushroom}, 1},
        {"another case is another text", {upper}, 0},
        {"ids of another level", {ZuvodoRazidav::InGame::Data::SimpleGuid::New().ToString()}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MushroomEventHelpers::CountCollectedMushroomsInLevel(&c.found, &level->Items()), c.count);
    }
    const std::vector<std::string> all = IdsOf(*level, {2, 3, 4});
    // Either list may be null and then counts as empty; the second call passes ids that would
    // otherwise give 3.
    EXPECT_EQ(MushroomEventHelpers::CountCollectedMushroomsInLevel(nullptr, &level->Items()), 0);
    EXPECT_EQ(MushroomEventHelpers::CountCollectedMushroomsInLevel(&all, nullptr), 0);
}

TEST(MushroomEventConfigTest, TheClaimedStepsCountOnlyStepsPaidInFull) {
    MushroomEventSeasonConfig season;
    season.RewardItems_ = {Step(1), Step(2), Step(3)};
    struct Case {
        int total, claimed;
    };
    // The running costs are 1, 3 and 6, so 2 still pays one step and 5 pays two. Totals above 6
    // stay at the three steps there are.
    for (const Case& c : std::vector<Case>{{0, 0}, {1, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {100, 3}}) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(MushroomEventConfig::CountClaimedRewards(season, c.total), c.claimed);
    }
}

}  // namespace MushroomEventTests
