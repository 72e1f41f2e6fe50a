/*
 * Walks the daily-task event through its day cycle in a running game: settings, status, counters,
 * bonus unlock, the end of a day and the menu screens. Most tests write the stored record through
 * Edit or Today, then call the event or hand it an update through driver, and read the outcome
 * from State(), the player's currency and the logged analytics. A day is ended by storing
 * FirstDayEnd - Day, which is already past while the clock stands on the first day. The settings,
 * the record and the event's static data carry over from one pass of a loop to the next, so the
 * table tests put them back before each case.
 */
#include "game/meta/dailytask/DailyTaskTest.h"

namespace DailyTaskTests {

// Adds nothing to its base; it gives these tests a suite name of their own.
class DailyTaskEventTest : public DailyTaskTest {};

// Loads the settings asset itself instead of reading Config(), because SetUp has already changed
// the switch and the required level there.
TEST_F(DailyTaskEventTest, TheShippedSettingsHoldThreeDaySetsSwitchedOff) {
    const auto shipped = Platform::SettingsAssets::Load<DailyTaskEventConfig>("Config/MetaEvents/DailyTaskEventConfig");
    ASSERT_TRUE(shipped);
    EXPECT_TRUE(shipped->IsDisabled_);
    EXPECT_EQ(shipped->RequiredLevel_, 2);
    // ASSERT rather than EXPECT, since the indexing that follows would run past the end of a
    // shorter vector.
    ASSERT_EQ(shipped->Sessions_.size(), 3u);
    const DailyTaskSessionConfig& first = shipped->Sessions_[0];
    ASSERT_EQ(first.Tasks.size(), 3u);
    EXPECT_EQ(first.Tasks[0].TaskType, DailyTaskType::LevelComplete);
    EXPECT_EQ(first.Tasks[0].TargetCount, 1);
    EXPECT_EQ(first.Tasks[1].TaskType, DailyTaskType::ItemCollect);
    EXPECT_EQ(first.Tasks[1].TargetCount, 6);
    EXPECT_EQ(first.Tasks[2].TaskType, DailyTaskType::SkillUse);
    EXPECT_EQ(first.Tasks[2].TargetCount, 1);
    EXPECT_EQ(first.BonusTask.TaskType, DailyTaskType::LevelComplete);
    EXPECT_EQ(first.BonusTask.TargetCount, 3);
    EXPECT_FALSE(first.BonusTask.BonusRewards.empty());
    ASSERT_TRUE(shipped->SortingHandle());
}

// The session index only ever grows in the record, so it is wrapped over the list of sets, while a
// task index outside its set is pulled to the nearest valid one.
TEST_F(DailyTaskEventTest, TheDaySetsRepeatInTurnAndTaskIndicesAreClamped) {
    // Every target count is different, so the count alone tells which set and which task was
    // returned.
    Config().Sessions_ = {Set({{DailyTaskType::LevelComplete, 1, Reward::Coins(1)}}, {}),
                          Set({{DailyTaskType::ItemCollect, 2, Reward::Coins(2)}}, {}),
                          Set({{DailyTaskType::SkillUse, 3, Reward::Coins(3)}, {DailyTaskType::LevelComplete, 9, Reward::Coins(4)}}, {})};
    struct Case {
        int session, task;
        int target;
    };
    // With three sets, session 5 lands on set 2 (5 mod 3) and session -1 wraps back to set 2 as
    // well. In that set task 7 is clamped to 1, giving 9, and task -2 is clamped to 0, giving 3.
    for (const Case& c : std::vector<Case>{{0, 0, 1}, {1, 0, 2}, {2, 1, 9}, {5, 0, 3}, {5, 7, 9}, {5, -2, 3}, {-1, 0, 3}}) {
        SCOPED_TRACE(testing::Message() << "session " << c.session << " task " << c.task);
        const DailyTaskItem item = Config().GetNormalTaskItem(c.session, c.task);
        EXPECT_EQ(item.TargetCount, c.target);
        EXPECT_FALSE(item.IsBonusTask);
        EXPECT_TRUE(item.BonusRewards.empty());
    }
    // Session 5 wraps to the third set here too, whose targets are 3 and 9, so the largest is 9.
    EXPECT_EQ(Config().GetNormalTaskMaxTargetCount(5), 9);
    // A set without tasks has nothing to clamp to: the largest target falls back to 0, but asking
    // for an item throws.
    Config().Sessions_ = {Set({}, {})};
    EXPECT_EQ(Config().GetNormalTaskMaxTargetCount(0), 0);
    EXPECT_THROW(Config().GetNormalTaskItem(0, 0), Platform::ArgumentOutOfRangeException);
    // Having no sets at all is a different error from having an empty set, hence the other
    // exception type.
    Config().Sessions_.clear();
    EXPECT_THROW(Config().GetSession(0), Platform::InvalidOperationException);
}

// The event asks for the menu in just two states of this table, when a finished day has still to
// be closed and when a new day has still to be shown. In the other states the player is left
// alone.
TEST_F(DailyTaskEventTest, TheStatusFollowsTheSwitchTheLevelTheRestartAndTheDay) {
    struct Case {
        const char* name;
        std::function<void(DailyTaskTest&)> arrange;
        Status status;
        bool blocks;
    };
    // A default record reports Active_PassedEndTime, so the very first use goes down the same road
    // as a day that has run out. The claimed bonus is tried on a running day, which is why that
    // case calls Today() before its edit.
    const std::vector<Case> cases{
        {"switched off", [](DailyTaskTest&) { Config().IsDisabled_ = true; }, Status::Disabled, false},
        {"below the level", [](DailyTaskTest&) { Config().RequiredLevel_ = 3; }, Status::Locked, false},
        {"first use", [](DailyTaskTest&) {}, Status::Active_PassedEndTime, true},
        {"the day running", [](DailyTaskTest& t) { t.Today(); }, Status::Active, false},
        {"the bonus claimed",
         [](DailyTaskTest& t) {
             t.Today();
             t.Edit([](DailyTaskEventState& s) { s.IsBonusTaskClaimed = true; });
         },
         Status::Active_CompletedForToday, false},
        {"the day over", [](DailyTaskTest& t) { t.Edit([](DailyTaskEventState& s) { s.EndUnixTimestamp = FirstDayEnd - Day; }); },
         Status::Active_PassedEndTime, true},
        {"rolled over", [](DailyTaskTest&) { DailyTaskEvent::RollOverDay(); }, Status::Active_PendingRestart, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Config().IsDisabled_ = false;
        Config().RequiredLevel_ = 0;
        // RollOverDay leaves a pending restart outside the stored record, so resetting the record
        // alone would not bring the event back to its start. Both resets come before arrange,
        // which builds on them.
        DailyTaskEvent::ResetForTests();
        Data().DailyTaskEventState.SetValue(DailyTaskEventState::Default());
        c.arrange(*this);
        EXPECT_EQ(DailyTaskEvent::GetStatus(), c.status);
        EXPECT_EQ(daily.ShouldPostLevelBlockInteraction(UpdateContext::AppLaunch()), c.blocks);
    }
}

// The end time is worked out from the clock and not from the stored end: at 20:00 on the 3rd it is
// 23:59:59 of the same date, and just after midnight it is one day later.
TEST_F(DailyTaskEventTest, ADayEndsAtTheLastSecondOfItsUtcDateAndTheFirstDayKeepsTheFirstSet) {
    EXPECT_EQ(DailyTaskEvent::CalculateNextDayEndTime(), FirstDayEnd);
    // Leaves progress and a claim in the record without storing an end time, so that the checks
    // below can see StartNewDay wipe them.
    Edit([](DailyTaskEventState& s) {
        s.SessionIndex = 0;
        s.ItemsCollectedCount = 4;
        s.ClaimedTaskIndices = {0};
    });
    // This first start stays on set 0. The second one further down, made when an end time is
    // already stored, moves on to set 1.
    DailyTaskEvent::StartNewDay();
    EXPECT_EQ(State().SessionIndex, 0) << "the first day moved on a set";
    EXPECT_EQ(State().EndUnixTimestamp, FirstDayEnd);
    EXPECT_EQ(State().ItemsCollectedCount, 0);
    EXPECT_TRUE(State().ClaimedTaskIndices.empty());
    EXPECT_EQ(LogLines("New daily task period started (session 0), ends at: ").size(), 1u);

    // The stored end is inclusive: at exactly FirstDayEnd the day still runs, and one second later
    // it is over. A comparison that treated equality as past would fail here.
    SetClock(Platform::DateTime(2025, 3, 3, 23, 59, 59, 0, Platform::DateTimeKind::Utc));
    EXPECT_EQ(DailyTaskEvent::GetStatus(), Status::Active) << "over before its last second";
    SetClock(Platform::DateTime(2025, 3, 4, 0, 0, 0, 0, Platform::DateTimeKind::Utc));
    EXPECT_EQ(DailyTaskEvent::GetStatus(), Status::Active_PassedEndTime);
    EXPECT_EQ(DailyTaskEvent::CalculateNextDayEndTime(), FirstDayEnd + Day);
    DailyTaskEvent::StartNewDay();
    EXPECT_EQ(State().SessionIndex, 1);
    EXPECT_EQ(State().EndUnixTimestamp, FirstDayEnd + Day);
}

// Items and skills reach the event through the session's own callbacks, while finished levels come
// as post-game updates. The two routes are counted differently once the bonus is unlocked.
TEST_F(DailyTaskEventTest, TheCountersFollowTheSessionsAndTheBonusUnlock) {
    Today();
    auto* session = StartSession(Level01());
    ASSERT_NE(session, nullptr);
    // The number passed is not added to the count: the later call with 2 also raises the counters
    // by one.
    session->OnItemCollected.Invoke(1);
    session->OnAnySkillUsed.Invoke();
    EXPECT_EQ(State().ItemsCollectedCount, 1);
    EXPECT_EQ(State().SkillsUsedCount, 1);
    EXPECT_EQ(State().BonusItemsCollectedCount, 0);
    // Two session events go in and the count rises by one, because WillBegin is ignored.
    DailyTaskEvent::ProcessPostGameSession(GameSessionEventType::WillBegin);
    DailyTaskEvent::ProcessPostGameSession(GameSessionEventType::WillEnd);
    EXPECT_EQ(State().LevelPassedCount, 1) << "only a successful end counts";

    // From the unlock on, an item or a skill use raises both its normal and its bonus counter, so
    // items go from 1 to 2 and bonus items from 0 to 1. A level raises the bonus counter alone, so
    // the normal level count stays at 1.
    Edit([](DailyTaskEventState& s) { s.IsBonusTaskUnlocked = true; });
    session->OnItemCollected.Invoke(2);
    session->OnAnySkillUsed.Invoke();
    driver.HandOut(UpdateContext::PostGame(GameSessionEvent::Success(), 1, {}));
    EXPECT_EQ(State().ItemsCollectedCount, 2);
    EXPECT_EQ(State().BonusItemsCollectedCount, 1);
    EXPECT_EQ(State().SkillsUsedCount, 2);
    EXPECT_EQ(State().BonusSkillsUsedCount, 1);
    EXPECT_EQ(State().LevelPassedCount, 1) << "a level after the unlock raised the normal count";
    EXPECT_EQ(State().BonusLevelPassedCount, 1);

    // A claimed bonus completes the day, and a further level must then leave the bonus count at 1.
    Edit([](DailyTaskEventState& s) { s.IsBonusTaskClaimed = true; });
    driver.HandOut(UpdateContext::PostGame(GameSessionEvent::Success(), 2, {}));
    EXPECT_EQ(State().BonusLevelPassedCount, 1) << "a level counted once the day was complete";

    Config().IsDisabled_ = true;
    session->OnItemCollected.Invoke(3);
    session->OnAnySkillUsed.Invoke();
    EXPECT_EQ(State().ItemsCollectedCount, 2) << "a switched-off event counted";
    EXPECT_EQ(State().SkillsUsedCount, 2);
    Config().IsDisabled_ = false;

    daily.OnSessionEnded(session, true);
    session->OnItemCollected.Invoke(3);
    EXPECT_EQ(State().ItemsCollectedCount, 2) << "an ended session still counted";
}

// There are two ways to an unlocked bonus: the stored flag by itself, or each normal task claimed
// together with enough passed levels for the level task.
TEST_F(DailyTaskEventTest, TheBonusUnlocksByTheStoredFlagOrByEveryClaimWithTheLevelsDone) {
    Config().Sessions_ = {Set({{DailyTaskType::LevelComplete, 2, Reward::Coins(5)}, {DailyTaskType::ItemCollect, 1, Reward::Coins(5)}},
                              {})};
    Today();
    struct Case {
        std::vector<int> claimed;
        int levels;
        bool flag;
        bool unlocked;
    };
    // The set asks for 2 levels and has two tasks. Both claimed with 2 levels unlocks; both
    // claimed with 1 level does not; 5 levels with only task 0 claimed does not; the flag unlocks
    // even with no claims and no levels.
    for (const Case& c : std::vector<Case>{{{0, 1}, 2, false, true}, {{0, 1}, 1, false, false}, {{0}, 5, false, false},
                                           {{}, 0, true, true}}) {
        Edit([&c](DailyTaskEventState& s) {
            s.ClaimedTaskIndices = c.claimed;
            s.LevelPassedCount = c.levels;
            s.IsBonusTaskUnlocked = c.flag;
        });
        EXPECT_EQ(DailyTaskEvent::IsBonusUnlocked(), c.unlocked) << c.claimed.size() << " claimed, " << c.levels << " levels";
    }
}

// Closing a day must pay out first and replace the record second, because the counters and claims
// that decide the payout are wiped with the old day. Both steps happen within a single hand-out of
// the update.
TEST_F(DailyTaskEventTest, AtTheDayEndTheUnclaimedRewardsAreGrantedBeforeTheNewDayIsStored) {
    // Two rewards on one bonus task, to show that a single claim pays, and logs, each of them
    // separately.
    const std::vector<Reward> bonusRewards{Reward::Coins(100), {RewardType::Skill, SkillType::Compass, 2}};
    Config().Sessions_ = {Set({{DailyTaskType::LevelComplete, 1, Reward::Coins(20)},
                               {DailyTaskType::ItemCollect, 2, {RewardType::Skill, SkillType::Hint, 1}},
                               {DailyTaskType::SkillUse, 1, Reward::Coins(7)}},
                              {3, true, DailyTaskType::LevelComplete, {}, bonusRewards}),
                          Set({{DailyTaskType::LevelComplete, 4, Reward::Coins(1)}}, {})};
    // The grants are written in the form Grants() builds: reason, task index or the word bonus,
    // session, value. They name session 0, the day that ended, although the record already stands
    // at session 1 when they are read.
    struct Case {
        const char* name;
        DailyTaskEventState day;
        std::vector<std::string> grants;
        int coins, hints, compasses;
    };
    // Against targets 1, 2 and 1 this day has 1 level, 5 items and 0 skill uses, so tasks 0 and 1
    // are finished and task 2 is not. Going past a target, 5 items for 2, still pays the reward
    // once.
    DailyTaskEventState twoFinished;
    twoFinished.LevelPassedCount = 1;
    twoFinished.ItemsCollectedCount = 5;
    twoFinished.SkillsUsedCount = 0;
    // Task 0 counts as already paid, so only the hint of task 1 is left and no coins are added.
    DailyTaskEventState claimedOne = twoFinished;
    claimedOne.ClaimedTaskIndices = {0};
    // With the three normal tasks claimed, anything paid out can come only from the bonus, which
    // needs 3 bonus levels.
    DailyTaskEventState bonusFinished;
    bonusFinished.ClaimedTaskIndices = {0, 1, 2};
    bonusFinished.IsBonusTaskUnlocked = true;
    bonusFinished.LevelPassedCount = 1;
    bonusFinished.SkillsUsedCount = 1;
    bonusFinished.BonusLevelPassedCount = 3;
    // One level short of the target, 2 of 3, pays nothing at all; there is no partial reward.
    DailyTaskEventState bonusUnfinished = bonusFinished;
    bonusUnfinished.BonusLevelPassedCount = 2;
    const std::vector<Case> cases{
        {"two normal tasks finished", twoFinished, {"daily_task_claim 0 s0 20", "daily_task_claim 1 s0 1"}, 20, 1, 0},
        {"one of them claimed", claimedOne, {"daily_task_claim 1 s0 1"}, 0, 1, 0},
        {"the bonus finished", bonusFinished, {"daily_bonus_task_claim bonus s0 100", "daily_bonus_task_claim bonus s0 2"}, 100, 0, 2},
        {"the bonus unfinished", bonusUnfinished, {}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DailyTaskEvent::ResetForTests();
        DailyTaskEventState day = c.day;
        // Puts the end at 23:59:59 on the day before, so the update below finds the day over.
        day.EndUnixTimestamp = FirstDayEnd - Day;
        Data().DailyTaskEventState.SetValue(day);
        // The analytics events and the currency pile up over the cases, so each case measures only
        // what was added after this point.
        const std::size_t before = Grants().size();
        const int coins = Data().CoinCount.Value();
        const int hints = Data().HintState.Value().Count;
        const int compasses = Data().CompassState.Value().Count;
        // This one call grants the rewards, stores the next day and leaves the event waiting for
        // its new-day screen.
        driver.HandOut(UpdateContext::AppLaunch());
        EXPECT_EQ(DailyTaskEvent::GetStatus(), Status::Active_PendingRestart);
        // Granted at once: an app ended now keeps them.
        EXPECT_EQ(Data().CoinCount.Value(), coins + c.coins);
        EXPECT_EQ(Data().HintState.Value().Count, hints + c.hints);
        EXPECT_EQ(Data().CompassState.Value().Count, compasses + c.compasses);
        const std::vector<std::string> all = Grants();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()), c.grants);
        EXPECT_EQ(State().SessionIndex, 1);
        EXPECT_EQ(State().EndUnixTimestamp, FirstDayEnd);
        EXPECT_EQ(State().LevelPassedCount, 0);
        // The list is kept for the popup and is present even when nothing was earned, as in the
        // last case, where it holds 0 entries.
        ASSERT_TRUE(DailyTaskEvent::PendingRewards().has_value());
        EXPECT_EQ(DailyTaskEvent::PendingRewards()->size(), c.grants.size());
    }
}

// The work is split in two: the update pays the rewards, and the later menu routine only displays
// them. The coin total is therefore checked before the popup, and again after it has closed.
TEST_F(DailyTaskEventTest, TheLateRoutineShowsTheGrantedRewardsThenTheNextSetsScreenWithoutGrantingAgain) {
    Config().Sessions_ = {Set({{DailyTaskType::LevelComplete, 1, Reward::Coins(20)}, {DailyTaskType::ItemCollect, 1, Reward::Coins(30)}}, {}),
                          Set({{DailyTaskType::SkillUse, 1, Reward::Coins(1)}}, {})};
    // Both tasks of set 0 are finished and unclaimed, worth 20 + 30 = 50 coins.
    Edit([](DailyTaskEventState& s) {
        s.EndUnixTimestamp = FirstDayEnd - Day;
        s.LevelPassedCount = 1;
        s.ItemsCollectedCount = 1;
    });
    const int coins = Data().CoinCount.Value();
    const UpdateContext launch = UpdateContext::AppLaunch();
    driver.HandOut(launch);
    EXPECT_EQ(Data().CoinCount.Value(), coins + 50);
    Platform::Task<> run = driver.RunMainMenu(launch);
    // The routine moves on as frames run and then waits for the visible screen to be hidden, so
    // every step of the test is followed by a few frames.
    RunFrames(5);
    EXPECT_FALSE(driver.MenuInteractable());
    auto* popup = UIAdmin::GetVisible<DailyTaskRewardDisplayViewController>();
    ASSERT_NE(popup, nullptr) << "no popup of the granted rewards";
    // The popup lists the rewards in the order of the tasks.
    EXPECT_EQ(popup->ViewData(), (std::vector<Reward>{Reward::Coins(20), Reward::Coins(30)}));
    EXPECT_FALSE(UIAdmin::IsVisible<DailyTaskViewController>());
    // Hiding the popup lets the routine go on to the next set's screen; the pending list is gone
    // by then, so the rewards cannot be shown a second time.
    UIAdmin::Hide<DailyTaskRewardDisplayViewController>();
    RunFrames(5);
    EXPECT_EQ(Data().CoinCount.Value(), coins + 50) << "the popup granted the rewards again";
    EXPECT_FALSE(DailyTaskEvent::PendingRewards().has_value());
    ASSERT_TRUE(UIAdmin::IsVisible<DailyTaskViewController>());
    // The pending restart ends once the new day's screen is up, while the menu stays blocked until
    // that screen is closed too.
    EXPECT_EQ(DailyTaskEvent::GetStatus(), Status::Active);
    EXPECT_FALSE(driver.MenuInteractable());
    UIAdmin::Hide<DailyTaskViewController>();
    RunFrames(5);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_TRUE(driver.MenuInteractable());
    EXPECT_TRUE(driver.Failures().empty());
}

// With a running day the routine has nothing to wait for, so it completes without any screen being
// hidden.
TEST_F(DailyTaskEventTest, ALateRoutineOnAnOrdinaryDayShowsNothing) {
    Today();
    Platform::Task<> run = driver.RunMainMenu(UpdateContext::AppLaunch());
    RunFrames(3);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_FALSE(UIAdmin::IsVisible<DailyTaskViewController>());
    EXPECT_FALSE(UIAdmin::IsVisible<DailyTaskRewardDisplayViewController>());
}

// The badge counts tasks that are finished but not yet claimed, and the button disappears
// altogether when the event has nothing to offer.
TEST_F(DailyTaskEventTest, TheActivatorShowsThePendingCountAndAClockOnlyPastTheDaysEnd) {
    Config().Sessions_ = {Set({{DailyTaskType::LevelComplete, 1, Reward::Coins(20)}, {DailyTaskType::ItemCollect, 1, Reward::Coins(30)}},
                              {1, true, DailyTaskType::LevelComplete, {}, {Reward::Coins(5)}})};
    auto* home = UIAdmin::GetVisible<HomeViewController>();
    ASSERT_NE(home, nullptr);
    ZuvodoRazidav::UI::Common::ActivatorView* activator = daily.GetActivator(home);
    ASSERT_NE(activator, nullptr);
    Today();
    // One level meets the target of task 0, while task 1 still has 0 of 1 items, so the badge
    // reads 1.
    Edit([](DailyTaskEventState& s) { s.LevelPassedCount = 1; });
    daily.RefreshActivator(activator);
    EXPECT_TRUE(activator->GetGameObject()->ActiveSelf());
    Platform::GameObject* badge = FindBelow(activator->GetGameObject(), "Badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->ActiveSelf());
    EXPECT_EQ(FindBelow(badge, "Count")->GetComponent<Kivo::Core::Tools::CompositeRichText>()->GetText(), "1");
    auto* clockText = FindBelow(activator->GetGameObject(), "Time")->GetComponent<Kivo::Core::Tools::CompositeRichText>();
    EXPECT_EQ(clockText->GetText(), "") << "a running day started a clock";

    // Moves the end into the past; now the same refresh must fill the time text.
    Edit([](DailyTaskEventState& s) { s.EndUnixTimestamp = FirstDayEnd - Day; });
    daily.RefreshActivator(activator);
    EXPECT_NE(clockText->GetText(), "");

    // Three reasons to hide the button: switched off, level too low, and the bonus already claimed
    // today.
    for (auto arrange : std::vector<std::function<void()>>{
             [] { Config().IsDisabled_ = true; }, [] { Config().RequiredLevel_ = 5; },
             [this] {
                 // The step before the loop left the day's end in the past; the completed state is
                 // tried on a running day, so the end has to lie ahead again.
                 Today();
                 Edit([](DailyTaskEventState& s) { s.IsBonusTaskClaimed = true; });
             }}) {
        // Without this reset the first case's switch would still hide the button in the later
        // cases, and those would pass without testing their own reason.
        Config().IsDisabled_ = false;
        Config().RequiredLevel_ = 0;
        arrange();
        daily.RefreshActivator(activator);
        EXPECT_FALSE(activator->GetGameObject()->ActiveSelf());
    }
}

// The member names are the format of the saved record, so renaming a field cuts existing saves off
// from its value.
TEST_F(DailyTaskEventTest, TheStoredRecordKeepsOneMemberPerField) {
    DailyTaskEventState state;
    state.SessionIndex = 4;
    state.EndUnixTimestamp = FirstDayEnd;
    state.ClaimedTaskIndices = {2, 0};
    state.IsBonusTaskUnlocked = true;
    const nlohmann::json json = state;
    std::vector<std::string> members;
    for (const auto& [key, value] : json.items()) members.push_back(key);
    // The exact count catches a field that was added or written twice under another name; the loop
    // below catches one that was renamed.
    EXPECT_EQ(members.size(), 11u);
    for (const char* name : {"SessionIndex", "LevelPassedCount", "BonusLevelPassedCount", "BonusItemsCollectedCount",
                             "BonusSkillsUsedCount", "ItemsCollectedCount", "SkillsUsedCount", "EndUnixTimestamp",
                             "ClaimedTaskIndices", "IsBonusTaskClaimed", "IsBonusTaskUnlocked"})
        EXPECT_TRUE(json.contains(name)) << name;
    const auto back = json.get<DailyTaskEventState>();
    EXPECT_EQ(back.SessionIndex, 4);
    // The claims come back in the order they were stored, 2 before 0, not sorted.
    EXPECT_EQ(back.ClaimedTaskIndices, (std::vector<int>{2, 0}));
    EXPECT_TRUE(back.IsBonusTaskUnlocked);
    // Clears the day's progress but keeps the session index, which the next day needs in order to
    // move on to the following set.
    state.ResetOnEnd();
    EXPECT_EQ(state.SessionIndex, 4);
    EXPECT_EQ(state.EndUnixTimestamp, 0);
    EXPECT_TRUE(state.ClaimedTaskIndices.empty());
    EXPECT_FALSE(state.IsBonusTaskUnlocked);
}

}  // namespace DailyTaskTests
