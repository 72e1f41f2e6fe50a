/*
 * Drives the daily task screen through its rows and its bonus button, comparing what is shown with
 * what is stored. Edit writes the stored state, Show opens the screen that reads it, and claims go
 * through the buttons' handlers, which change the state, the balance and the list of grants.
 * Stored values change within the claim while the overview and the unlock are animated later, so
 * the tests check the first at once and run frames before the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/meta/dailytask/DailyTaskTest.h"
#include "game/ui/common/MaskedProgressBar.h"
#include "game/ui/viewcontrollers/dailytask/BonusTaskButton.h"
#include "game/ui/viewcontrollers/dailytask/DailyTaskButton.h"
#include "game/ui/viewcontrollers/rewards/RewardDisplayViewController.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/systems/localization/LocalizationAdmin.h"

namespace DailyTaskTests {

using Kivo::Systems::Localization::LocalizationAdmin;
using ZuvodoRazidav::UI::ViewControllers::DailyTask::BonusTaskButton;
using ZuvodoRazidav::UI::ViewControllers::DailyTask::DailyTaskButton;
using ZuvodoRazidav::UI::ViewControllers::Rewards::RewardDisplayViewController;
using Text = Kivo::Core::Tools::CompositeRichText;

// The screen over three tasks of the first set and a bonus of two levels.
class DailyTaskScreenTest : public DailyTaskTest {
public:
    void SetUp() override {
        DailyTaskTest::SetUp();
        // The tests rely on these indices: row 0 wants one level for 20 coins, row 1 ten items for
        // a hint, row 2 two skill uses for 7 coins. The second set has a single task, so a move to
        // it leaves fewer tasks than rows already made.
        Config().Sessions_ = {Set({{DailyTaskType::LevelComplete, 1, Reward::Coins(20)},
                                   {DailyTaskType::ItemCollect, 10, {RewardType::Skill, SkillType::Hint, 1}},
                                   {DailyTaskType::SkillUse, 2, Reward::Coins(7)}},
                                  {2, true, DailyTaskType::LevelComplete, {}, {Reward::Coins(100), {RewardType::Skill, SkillType::Compass, 1}}}),
                              Set({{DailyTaskType::SkillUse, 1, Reward::Coins(3)}}, {})};
        Today();
    }
    DailyTaskViewController* Show() {
        auto* screen = UIAdmin::Show<DailyTaskViewController>();
        RunFrames(2);
        return screen;
    }
    static std::string TextOf(const Platform::Ref<Text>& text) { return text.GetOrNull()->GetText(); }
    template <typename T>
    static bool Shown(const Platform::Ref<T>& part) {
        // ActiveSelf is the part's own flag and ignores its parents, so a part can count as shown
        // inside a hidden panel. The reference must be set, as null is not checked.
        return part.GetOrNull()->GetGameObject()->ActiveSelf();
    }
    static bool Shown(const Platform::Ref<Platform::GameObject>& part) { return part.GetOrNull()->ActiveSelf(); }
    DailyTaskButton& Row(DailyTaskViewController& screen, int i) {
        return *screen.Rows()[static_cast<std::size_t>(i)].GetOrNull();
    }
};

TEST_F(DailyTaskScreenTest, RowsDescribeTheirTaskWithTheSingularKeyOnlyAtATargetOfOne) {
    struct Case {
        DailyTaskType type;
        int target;
        const char* row;
        const char* bonus;
    };
    // Rows use the singular key at a target of 1 only, with zero taking the plural, while the
    // bonus uses the plural even at 1.
    for (const Case& c : std::vector<Case>{{DailyTaskType::LevelComplete, 1, "complete_x_level", "complete_x_levels"},
                                           {DailyTaskType::LevelComplete, 3, "complete_x_levels", "complete_x_levels"},
                                           {DailyTaskType::ItemCollect, 1, "find_x_item", "find_x_items"},
                                           {DailyTaskType::ItemCollect, 6, "find_x_items", "find_x_items"},
                                           {DailyTaskType::SkillUse, 1, "use_x_booster", "use_x_boosters"},
                                           {DailyTaskType::SkillUse, 0, "use_x_boosters", "use_x_boosters"}}) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(DailyTaskButton::GetTaskDescriptionText(c.type, c.target),
                  LocalizationAdmin::Get(c.row, {{"number", c.target}}));
        EXPECT_EQ(BonusTaskButton::GetTaskDescriptionText(c.type, c.target),
                  LocalizationAdmin::Get(c.bonus, {{"number", c.target}}));
    }
    // A type without a description gives an empty text.
    EXPECT_EQ(DailyTaskButton::GetTaskDescriptionText(static_cast<DailyTaskType>(9), 1), "");
    // The loop compares one lookup with another, which could also agree on a missing key, so one
    // real text is spelled out.
    EXPECT_EQ(LocalizationAdmin::Get("complete_x_level", {{"number", 1}}), "Complete 1 level");
}

TEST_F(DailyTaskScreenTest, TheProgressTextMovesOverTheFillerPastFortyFivePercentAndStopsAtTheTarget) {
    DailyTaskViewController* screen = Show();
    ASSERT_NE(screen, nullptr);
    DailyTaskButton& row = Row(*screen, 1);
    struct Case {
        int count, target;
        bool over;
        const char* text;
    };
    // 5/10 is 0.5, past 0.45, so the text over the filler shows; 4/10 is 0.4 and it does not. 12
    // of 10 is cut to 10/10, and a target of zero has to stay under the threshold.
    for (const Case& c : std::vector<Case>{{5, 10, true, "5/10"}, {4, 10, false, "4/10"}, {12, 10, true, "10/10"}, {0, 0, false, "0/0"}}) {
        SCOPED_TRACE(c.text);
        row.SetProgressText(c.count, c.target);
        EXPECT_EQ(Shown(row.ProgressText_OverFiller_), c.over);
        EXPECT_EQ(Shown(row.ProgressText_), !c.over);
        EXPECT_EQ(TextOf(row.ProgressText_), c.text);
        EXPECT_EQ(TextOf(row.ProgressText_OverFiller_), c.text);
    }
}

TEST_F(DailyTaskScreenTest, AShowReadsEachRowsStateAndTheOverviewWithoutUnlocking) {
    // One row in each state: 0 is already claimed, 1 stands at 4 of 10, and 2 has reached its
    // target of 2 without being claimed.
    Edit([](DailyTaskEventState& s) {
        s.LevelPassedCount = 1;
        s.ItemsCollectedCount = 4;
        s.SkillsUsedCount = 2;
        s.ClaimedTaskIndices = {0};
    });
    DailyTaskViewController* screen = Show();
    ASSERT_EQ(screen->Rows().size(), 3u);
    DailyTaskButton& claimed = Row(*screen, 0);
    EXPECT_TRUE(Shown(claimed.CheckIcon_));
    EXPECT_FALSE(Shown(claimed.TaskText_));
    EXPECT_FALSE(claimed.IsClaimRaycastEnabled());
    DailyTaskButton& running = Row(*screen, 1);
    EXPECT_FALSE(Shown(running.CheckIcon_));
    EXPECT_FALSE(Shown(running.ClaimablePanel_));
    EXPECT_EQ(TextOf(running.ProgressText_), "4/10");
    EXPECT_FLOAT_EQ(running.MaskedProgressBar_.GetOrNull()->Ratio(), 0.4f);
    DailyTaskButton& claimable = Row(*screen, 2);
    EXPECT_TRUE(Shown(claimable.ClaimablePanel_));
    EXPECT_TRUE(claimable.IsClaimRaycastEnabled());
    EXPECT_EQ(TextOf(claimable.CountText_), "7");
    RunFrames(5);
    // Counts claimed tasks, not finished ones: two are finished here but only one is claimed.
    EXPECT_EQ(TextOf(screen->LockedStateProgressText_), "1/3");

    Edit([](DailyTaskEventState& s) { s.ClaimedTaskIndices = {0, 1, 2}; });
    UIAdmin::Hide<DailyTaskViewController>();
    RunFrames(2);
    EXPECT_FALSE(claimable.IsClaimRaycastEnabled()) << "a hidden screen's row stayed hit";
    // The same screen object is expected back, since the pointers taken from the first Show are
    // read again.
    Show();
    RunFrames(5);
    EXPECT_EQ(TextOf(screen->LockedStateProgressText_), "3/3");
    // Showing only reads the state; the unlock flag is set by the claim that completes the tasks.
    EXPECT_FALSE(State().IsBonusTaskUnlocked) << "opening a complete overview set the unlock";
}

TEST_F(DailyTaskScreenTest, AClaimIsStoredThenGrantedWithTheCoinsFlownFromTheRowOnce) {
    Edit([](DailyTaskEventState& s) { s.SkillsUsedCount = 2; });
    DailyTaskViewController* screen = Show();
    EXPECT_FALSE(Shown(screen->CoinCountView_));
    const int coins = Data().CoinCount.Value();
    CoinCountView::PendingAnimationCount = 0;
    DailyTaskButton& row = Row(*screen, 2);
    // Goes through the button's click event, so the wiring to the handler is covered too. No frame
    // runs before the checks, so state and coins must change within the click.
    row.ClaimButton_.GetOrNull()->Clicked.Invoke();
    EXPECT_EQ(State().ClaimedTaskIndices, std::vector<int>{2});
    EXPECT_EQ(Data().CoinCount.Value(), coins + 7);
    EXPECT_TRUE(Shown(screen->CoinCountView_)) << "the coin counter stayed hidden";
    EXPECT_TRUE(Shown(row.CheckIcon_));
    EXPECT_FALSE(Shown(row.ClaimablePanel_));
    EXPECT_FALSE(row.IsClaimRaycastEnabled());
    const std::vector<std::string> grants = Grants();
    ASSERT_FALSE(grants.empty());
    EXPECT_EQ(grants.back(), "daily_task_claim 2 s0 7");

    // Neither a second click nor a claim of an unfinished task grants anything.
    row.ClaimButton();
    // Calling ClaimButton directly skips the raycast lock, so the handler itself has to refuse:
    // row 2 is already claimed, and row 1 has not reached its target of 10.
    Row(*screen, 1).ClaimButton();
    EXPECT_EQ(Data().CoinCount.Value(), coins + 7);
    EXPECT_EQ(State().ClaimedTaskIndices, std::vector<int>{2});
    EXPECT_EQ(Grants().size(), grants.size());
}

TEST_F(DailyTaskScreenTest, TheLastClaimStoresTheUnlockThenFillsTheOverviewAndOpensTheBonus) {
    Edit([](DailyTaskEventState& s) {
        s.LevelPassedCount = 1;
        s.ItemsCollectedCount = 10;
        s.SkillsUsedCount = 2;
        s.ClaimedTaskIndices = {0, 1};
    });
    DailyTaskViewController* screen = Show();
    BonusTaskButton& bonus = *screen->BonusTaskButton_.GetOrNull();
    EXPECT_TRUE(Shown(bonus.LockedPanel_));
    EXPECT_FALSE(Shown(bonus.UnlockedPanel_));
    Row(*screen, 2).ClaimButton();
    EXPECT_TRUE(State().IsBonusTaskUnlocked) << "the unlock is stored at the claim";
    EXPECT_TRUE(Shown(bonus.LockedPanel_)) << "the unlock played before the fill delay";
    // Waits for both panels, since the unlocked one may appear before the locked one goes.
    RunFramesUntil([&] { return Shown(bonus.UnlockedPanel_) && !Shown(bonus.LockedPanel_); }, 600);
    EXPECT_FLOAT_EQ(screen->LockedStateProgressBar_.GetOrNull()->Ratio(), 1);
    EXPECT_EQ(TextOf(screen->LockedStateProgressText_), "3/3");
    EXPECT_FALSE(Shown(bonus.Lock_));
}

TEST_F(DailyTaskScreenTest, TheBonusClaimGrantsItsRewardsOnceShowsThemAndClosesTheScreen) {
    // A bonus count of 2 meets the configured target of 2, so the claim button is expected as soon
    // as the screen is shown.
    Edit([](DailyTaskEventState& s) {
        s.ClaimedTaskIndices = {0, 1, 2};
        s.IsBonusTaskUnlocked = true;
        s.BonusLevelPassedCount = 2;
    });
    DailyTaskViewController* screen = Show();
    BonusTaskButton& bonus = *screen->BonusTaskButton_.GetOrNull();
    EXPECT_TRUE(Shown(bonus.UnlockedPanel_));
    ASSERT_TRUE(Shown(bonus.ClaimButton_));
    bonus.ChestButtonClick();
    EXPECT_TRUE(bonus.IsTooltipShown());
    bonus.ChestButtonClick();
    EXPECT_FALSE(bonus.IsTooltipShown());
    const int coins = Data().CoinCount.Value();
    const int compasses = Data().CompassState.Value().Count;
    bonus.ClaimButton_.GetOrNull()->Clicked.Invoke();
    RunFrames(5);
    EXPECT_TRUE(State().IsBonusTaskClaimed);
    EXPECT_EQ(Data().CoinCount.Value(), coins + 100);
    EXPECT_EQ(Data().CompassState.Value().Count, compasses + 1);
    EXPECT_FALSE(UIAdmin::IsVisible<DailyTaskViewController>());
    auto* popup = UIAdmin::GetVisible<RewardDisplayViewController>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ViewData().size(), 2u);
    const std::vector<std::string> grants = Grants();
    ASSERT_GE(grants.size(), 2u);
    // The last entry belongs to the compass with its count of 1, the second of the two configured
    // rewards after the 100 coins.
    EXPECT_EQ(grants.back(), "daily_bonus_task_claim bonus s0 1");
    // The screen is already hidden; a late call to the handler must find the bonus claimed and
    // grant nothing.
    bonus.ClaimButtonClick();
    EXPECT_EQ(Data().CoinCount.Value(), coins + 100) << "the bonus was granted twice";
    EXPECT_EQ(DailyTaskEvent::GetStatus(), Status::Active_CompletedForToday);
}

TEST_F(DailyTaskScreenTest, RowsPastALaterDaysTaskCountAreHiddenAndCannotClaimTheLastTaskAgain) {
    // Opened first on the three-task day so that three rows exist; the shorter day then has to
    // hide the two left over.
    DailyTaskViewController* screen = Show();
    ASSERT_EQ(screen->Rows().size(), 3u);
    UIAdmin::Hide<DailyTaskViewController>();
    RunFrames(2);
    Edit([](DailyTaskEventState& s) {
        s.SessionIndex = 1;
        s.SkillsUsedCount = 1;
    });
    Show();
    EXPECT_TRUE(Row(*screen, 0).GetGameObject()->ActiveSelf());
    for (int i : {1, 2}) {
        EXPECT_FALSE(Row(*screen, i).GetGameObject()->ActiveSelf()) << "row " << i << " shows a task of a shorter day";
        EXPECT_FALSE(Row(*screen, i).IsClaimRaycastEnabled());
    }
    const int coins = Data().CoinCount.Value();
    // Row 2 has no task today. Its claim must not fall back to the one task there is, which is
    // ready and would pay 3 coins.
    Row(*screen, 2).ClaimButton();
    EXPECT_EQ(Data().CoinCount.Value(), coins) << "a hidden row claimed the day's last task";
    Row(*screen, 0).ClaimButton();
    EXPECT_EQ(Data().CoinCount.Value(), coins + 3);
    // Asked again after the real claim, so the leftover row cannot pay the same 3 coins twice.
    Row(*screen, 2).ClaimButton();
    EXPECT_EQ(Data().CoinCount.Value(), coins + 3);
    RunFramesUntil([&] { return TextOf(screen->LockedStateProgressText_) == "1/1"; });
    EXPECT_EQ(TextOf(screen->LockedStateProgressText_), "1/1");
}

}  // namespace DailyTaskTests
