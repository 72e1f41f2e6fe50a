// The arena in a started game: its entry from the play button, the leaderboard screen and its
// first-time hint, the finish with its results popup and prize, and the end's explanation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ingame/session/SessionTest.h"
#include "game/meta/eliterounds/EliteRoundsConfig.h"
#include "game/meta/eliterounds/EliteRoundsEndOnboardingViewController.h"
#include "game/meta/eliterounds/EliteRoundsEnterViewController.h"
#include "game/meta/eliterounds/EliteRoundsEvent.h"
#include "game/meta/eliterounds/EliteRoundsInfoViewController.h"
#include "game/meta/eliterounds/EliteRoundsLeaderboardFinishViewController.h"
#include "game/meta/eliterounds/EliteRoundsLeaderboardOnboardingViewController.h"
#include "game/meta/eliterounds/EliteRoundsLeaderboardViewController.h"
#include "game/meta/eliterounds/EliteRoundsState.h"
#include "game/meta/eliterounds/EliteRoundsTimerView.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/ActivatorView.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "game/ui/viewcontrollers/rewards/RewardDisplayViewController.h"
#include "kivo/core/tools/timetools/TimeProvider.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/ui/PointerEventData.h"

namespace GameTests {
namespace {

using Kivo::Systems::UISystem::UIAdmin;
using ZuvodoRazidav::Meta::Reward;
using ZuvodoRazidav::Meta::RewardType;
using ZuvodoRazidav::Meta::EliteRounds::EliteRoundsEndOnboardingViewController;
using ZuvodoRazidav::Meta::EliteRounds::EliteRoundsEnterViewController;
using ZuvodoRazidav::Meta::EliteRounds::EliteRoundsEvent;
using ZuvodoRazidav::Meta::EliteRounds::EliteRoundsInfoViewController;
using ZuvodoRazidav::Meta::EliteRounds::EliteRoundsLeaderboardFinishViewController;
using ZuvodoRazidav::Meta::EliteRounds::EliteRoundsLeaderboardOnboardingViewController;
using ZuvodoRazidav::Meta::EliteRounds::EliteRoundsLeaderboardViewController;
using ZuvodoRazidav::Meta::EliteRounds::EliteRoundsState;
using ZuvodoRazidav::Meta::EliteRounds::EliteRoundsTimerView;
using ZuvodoRazidav::UI::ViewControllers::Home::HomeViewController;
using ZuvodoRazidav::UI::ViewControllers::Rewards::RewardDisplayViewController;

// The shipped game at its home screen on a Tuesday noon, every level finished.
class EliteRoundsFlowTest : public SessionTest {
protected:
    // The base set-up comes first, then the game starts and gets 120 frames to settle. The stored
    // values are changed last, so the tests begin from the edited level and not from what the
    // start left behind.
    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
        RunFrames(120);
        const auto& order = Data().ActiveLevelOrder.Value();
        // With N ids in the order the last index is N - 1, so storing N means that no ordinary
        // level is left. A null order counts as 0 levels. The Inactive_ShouldStart precondition of
        // the entry test depends on this value.
        Data().CurrentLevel.SetValue(order ? static_cast<int>(order->size()) : 0);
    }
    // Callers dereference the result directly, so they rely on the home screen being visible at
    // that moment.
    HomeViewController* Home() { return UIAdmin::GetVisible<HomeViewController>(); }
    int Hints() { return Data().HintState.Value().Count; }
    // Called afresh in each expectation, so a check after RunFrames sees the state stored by then.
    const EliteRoundsState& Arena() { return Data().EliteRoundsState.Value(); }
};

// Follows a first entry from start to end. The stages depend on each other: the press in the enter
// popup starts the week, the hint leads to the activator, the activator opens the board, and the
// board's info button opens the popup that goes with completed onboarding.
TEST_F(EliteRoundsFlowTest, EnteringTheArenaStartsTheWeekAndTheLeaderboardHintLeadsToTheInfoPopup) {
    ASSERT_EQ(EliteRoundsEvent::GetStatus(), EliteRoundsEvent::Status::Inactive_ShouldStart);
    EliteRoundsEvent::StartEliteRounds();
    RunFrames(30);
    auto* enter = UIAdmin::GetVisible<EliteRoundsEnterViewController>();
    ASSERT_NE(enter, nullptr) << "a first entry shows the enter popup";
    EXPECT_FALSE(Arena().IsActive) << "nothing starts before the press";
    // This press, and not StartEliteRounds, switches the arena on. The first board starts with it,
    // which is why the count is already 1 ten frames later.
    enter->EnterButton_->Press();
    RunFrames(10);
    EXPECT_TRUE(Arena().IsActive);
    EXPECT_TRUE(Arena().LeaderboardIsActive);
    EXPECT_EQ(Arena().LeaderboardCount, 1);
    ASSERT_FALSE(Arena().LevelQueue.empty());
    EXPECT_EQ(Arena().LevelQueue.front(), "level01") << "the arena's pool begins with the tutorial level";
    // A board is running here, yet the status is Onboarding: while OnboardingComplete is false,
    // that test comes before the ones for the board.
    EXPECT_EQ(EliteRoundsEvent::GetStatus(), EliteRoundsEvent::Status::Onboarding);
    // The longer wait covers the enter popup going away and the hint appearing after it.
    RunFrames(240);
    EXPECT_FALSE(UIAdmin::IsVisible<EliteRoundsEnterViewController>());
    ASSERT_TRUE(UIAdmin::IsVisible<EliteRoundsLeaderboardOnboardingViewController>());

    ZuvodoRazidav::UI::Common::ActivatorView* activator = Home()->EliteRoundsActivatorView();
    ASSERT_NE(activator, nullptr);
    EXPECT_TRUE(activator->GetGameObject()->ActiveSelf());
    // One press has two effects, checked below: the hint goes away and the leaderboard opens.
    activator->Button()->Press();
    RunFrames(60);
    EXPECT_FALSE(UIAdmin::IsVisible<EliteRoundsLeaderboardOnboardingViewController>()) << "the tap hides the hint";
    auto* board = UIAdmin::GetVisible<EliteRoundsLeaderboardViewController>();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->PlayerRow(), nullptr);
    EXPECT_EQ(board->VerticalContentListComponent_->Content()->Children().size(), 10u)
        << "nine bots and the player's place, kept by the sticky row's placeholder";
    board->InfoButton_->Press();
    RunFrames(30);
    // The flag is set by the time the info popup shows. With it the status leaves Onboarding and
    // reports the running board.
    EXPECT_TRUE(Arena().OnboardingComplete);
    EXPECT_TRUE(UIAdmin::IsVisible<EliteRoundsInfoViewController>());
    EXPECT_EQ(EliteRoundsEvent::GetStatus(), EliteRoundsEvent::Status::Active_LeaderboardActive);
}

TEST_F(EliteRoundsFlowTest, AnOnboardedPlayerEntersWithoutThePopup) {
    // OnboardingComplete is the single difference from a first entry. With it set,
    // StartEliteRounds activates the arena and starts a board without waiting for a press.
    Data().EliteRoundsState.Edit([](EliteRoundsState& state) { state.OnboardingComplete = true; });
    EliteRoundsEvent::StartEliteRounds();
    RunFrames(30);
    EXPECT_FALSE(UIAdmin::IsVisible<EliteRoundsEnterViewController>());
    EXPECT_TRUE(Arena().IsActive);
    EXPECT_EQ(EliteRoundsEvent::GetStatus(), EliteRoundsEvent::Status::Active_LeaderboardActive);
}

TEST_F(EliteRoundsFlowTest, TappingTheActivatorPastTheEndShowsTheResultsAndGrantsThePrizeAsHints) {
    // Builds a board that is already over. The order inside matters: TryStartNewLeaderboard writes
    // the end timestamp, so the overwrite has to follow it, or the end would lie on the coming
    // Friday.
    Data().EliteRoundsState.Edit([](EliteRoundsState& state) {
        state.IsActive = true;
        state.OnboardingComplete = true;
        state.TryStartNewLeaderboard(EliteRoundsEvent::Config());
        state.LeaderboardProgress = 500;  // far ahead of every bot
        // An end equal to the present second already counts as passed, so no time has to elapse
        // before the status reads finished.
        state.LeaderboardEndTimestamp = Kivo::Core::Tools::TimeTools::TimeProvider::Now_UnixTimestampUtc();
    });
    ASSERT_EQ(EliteRoundsEvent::GetStatus(), EliteRoundsEvent::Status::Active_LeaderboardFinished);
    ZuvodoRazidav::UI::Common::ActivatorView* activator = Home()->EliteRoundsActivatorView();
    // The state was edited directly, so the activator is refreshed by hand. A temporary event
    // object is enough, because the status is read from the stored values.
    EliteRoundsEvent().RefreshActivator(activator);
    ASSERT_TRUE(activator->GetGameObject()->ActiveSelf()) << "shown while a finished board waits";
    // The same button opened the leaderboard in the entry test. With the status finished it leads
    // to the results popup instead.
    activator->Button()->Press();
    RunFrames(30);
    EXPECT_FALSE(UIAdmin::IsVisible<EliteRoundsLeaderboardViewController>());
    auto* results = UIAdmin::GetVisible<EliteRoundsLeaderboardFinishViewController>();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->CurrentRankText_->GetText(), "#1");
    EXPECT_TRUE(results->ClaimButton_->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(results->ContinueButton_->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Arena().LeaderboardIsActive) << "reset while the results show";
    EXPECT_TRUE(Arena().LeaderboardCompletedThisPhase);
    // Read after the popup is up and before it closes, so the difference measures what closing
    // grants.
    const int before = Hints();
    // Rank 1 takes the entry at index 0.
    const int prize = EliteRoundsEvent::Config().LeaderboardRewards().at(0).Value;
    results->CloseButton_->Press();
    RunFrames(30);
    EXPECT_EQ(Hints(), before + prize) << "close claims too";
    EXPECT_TRUE(UIAdmin::IsVisible<RewardDisplayViewController>());
    EXPECT_EQ(LogLines("Leaderboard finished - Next leaderboard can start after 7h interval").size(), 1u);
    // The completed flag keeps the status at Active_NoLeaderboard and not at the variant that
    // would start another board in the same phase.
    EXPECT_EQ(EliteRoundsEvent::GetStatus(), EliteRoundsEvent::Status::Active_NoLeaderboard);
}

// Shows the results popup directly with made data, so rank and prizes can be varied without
// playing a board to its end.
TEST_F(EliteRoundsFlowTest, TheResultsOfferAPrizeOnlyWhereTheRanksHaveOneAndGrantHintsWhateverItsKind) {
    struct Case {
        const char* name;
        int rank;
        bool prize;
    };
    // The amounts differ, so taking the wrong index shows up in the hint count. Ranks count from
    // one: rank 3 takes index 2, which is 30.
    const std::vector<Reward> prizes = {Reward::Coins(50), Reward::Coins(40), Reward::Coins(30), Reward::Coins(20),
                                        Reward::Coins(10)};
    // Rank 6 lies past the five prizes and rank 0 stands for a player who is not on the board.
    // Both must end at the continue button, without indexing the prizes.
    for (const Case& c : std::vector<Case>{{"rank 3 of 5 prizes", 3, true}, {"rank 6", 6, false}, {"absent: rank 0", 0, false}}) {
        EliteRoundsLeaderboardFinishViewController::Data data;
        data.CurrentRank = c.rank;
        data.Rewards = prizes;
        data.SortedLeaderboardData = EliteRoundsEvent::GetSortedLeaderboardData();
        auto* results = UIAdmin::Show<EliteRoundsLeaderboardFinishViewController>(data);
        RunFrames(30);
        EXPECT_EQ(results->ClaimButton_->GetGameObject()->ActiveSelf(), c.prize) << c.name;
        EXPECT_EQ(results->ContinueButton_->GetGameObject()->ActiveSelf(), !c.prize) << c.name;
        EXPECT_EQ(results->RewardNotAvailableContainer_->ActiveSelf(), !c.prize) << c.name;
        // Read anew in each pass, because the first case leaves 30 more hints behind.
        const int before = Hints();
        const int coins = Data().CoinCount.Value();
        (c.prize ? results->ClaimButton_ : results->ContinueButton_)->Press();
        RunFrames(30);
        EXPECT_EQ(Hints(), before + (c.prize ? 30 : 0)) << c.name << ": a coin prize adds hint uses";
        // The coin count must stay as it was, although the prize is made with Reward::Coins.
        EXPECT_EQ(Data().CoinCount.Value(), coins) << c.name;
        EXPECT_FALSE(UIAdmin::IsVisible<EliteRoundsLeaderboardFinishViewController>()) << c.name;
        // Closes the reward display left by a prize and lets it finish, so the next case shows its
        // results over a quiet screen.
        UIAdmin::Hide<RewardDisplayViewController>();
        RunFrames(60);
    }
}

TEST_F(EliteRoundsFlowTest, TheEndExplanationClosesOnTheSecondTap) {
    auto* screen = UIAdmin::Show<EliteRoundsEndOnboardingViewController>();
    RunFrames(30);
    EXPECT_TRUE(screen->InfoBox_->ActiveSelf());
    Platform::UI::PointerEventData tap;
    // The first tap moves to step 1 and swaps in the play button's box, while the screen stays
    // open. The second tap closes it.
    screen->OnPointerClick(tap);
    RunFrames(30);
    EXPECT_EQ(screen->Step(), 1);
    EXPECT_TRUE(screen->PlayButtonInfoBox_->ActiveSelf());
    EXPECT_TRUE(UIAdmin::IsVisible<EliteRoundsEndOnboardingViewController>());
    screen->OnPointerClick(tap);
    RunFrames(60);
    EXPECT_FALSE(UIAdmin::IsVisible<EliteRoundsEndOnboardingViewController>());
    EXPECT_NE(Home()->PlayButton()->GetTransform()->Parent(), nullptr);
    // Having some parent is not enough, so the ancestry is checked as well: the button must end up
    // below the home screen.
    EXPECT_TRUE(Home()->PlayButton()->GetTransform()->IsChildOf(Home()->GetTransform())) << "the play button is back";
}

// FormatStarTime is static and depends on its argument alone, so this test needs no started game.
TEST(EliteRoundsTimerTextTest, StarTimesAreWholeMinutesAndSeconds) {
    EXPECT_EQ(EliteRoundsTimerView::FormatStarTime(330), "05:30");
    EXPECT_EQ(EliteRoundsTimerView::FormatStarTime(450), "07:30");
    // Fractions are cut off and not rounded: 59.9 gives 00:59, where rounding would give 01:00.
    EXPECT_EQ(EliteRoundsTimerView::FormatStarTime(59.9f), "00:59");
    // Negative times are held at zero, so no minus sign reaches the label.
    EXPECT_EQ(EliteRoundsTimerView::FormatStarTime(-3), "00:00");
}

}  // namespace
}  // namespace GameTests
