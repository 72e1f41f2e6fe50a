/*
 * Runs the screens of the city race one by one over the started game's menu: matchmaking, start,
 * fail, the race itself and the chest with its rewards. Each test hands a screen its data through
 * UIAdmin::Show, moves the clock with Seconds, and reads the screen's own parts to see what is
 * displayed. Input is given by calling the handlers or invoking the click events directly. Timing
 * is part of what is checked, so many waits are chosen to fall just before or just after a step of
 * the screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/config/GameConfig.h"
#include "game/ingame/session/SessionTest.h"
#include "game/main/Game.h"
#include "game/meta/cityrush/CityRushEventConfig.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/cityrush/CityRushEntryView.h"
#include "game/ui/viewcontrollers/cityrush/CityRushEventRewardDisplayViewController.h"
#include "game/ui/viewcontrollers/cityrush/CityRushFailViewController.h"
#include "game/ui/viewcontrollers/cityrush/CityRushMatchmakingViewController.h"
#include "game/ui/viewcontrollers/cityrush/CityRushStartViewController.h"
#include "game/ui/viewcontrollers/cityrush/CityRushViewController.h"
#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "kivo/systems/inputsystem/InputAdmin.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/ui/PointerEventData.h"

namespace CityRushScreensTests {

using Kivo::Systems::InputSystem::InputAdmin;
using Kivo::Systems::UISystem::UIAdmin;
using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::Meta::Reward;
using ZuvodoRazidav::Meta::CityRush::CityRushRaceData;
using ZuvodoRazidav::Meta::CityRush::CityRushRacerData;
using ZuvodoRazidav::Meta::CityRush::CityRushResultState;
using ZuvodoRazidav::UI::ViewControllers::CityRush::CityRushEntryView;
using ZuvodoRazidav::UI::ViewControllers::CityRush::CityRushEventRewardDisplayViewController;
using ZuvodoRazidav::UI::ViewControllers::CityRush::CityRushFailViewController;
using ZuvodoRazidav::UI::ViewControllers::CityRush::CityRushMatchmakingViewController;
using ZuvodoRazidav::UI::ViewControllers::CityRush::CityRushStartViewController;
using ZuvodoRazidav::UI::ViewControllers::CityRush::CityRushViewController;
using ZuvodoRazidav::UI::ViewControllers::Coin::CoinCountView;

// The race's screens over the started game's main menu, 60 frames a second.
class CityRushScreensTest : public GameTests::SessionTest {
protected:
    // The info onboarding is marked as complete before a test shows its first screen, so every
    // test starts from the same event state.
    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
        Data().CityRushEventState.Edit([](auto& state) { state.InfoOnboardingComplete = true; });
    }
    void TearDown() override {
        // The count is static and would otherwise carry coins left pending by one test into the
        // next.
        CoinCountView::PendingAnimationCount = 0;
        SessionTest::TearDown();
    }
    // Rounds to the nearest frame: 0.2 s is 12 frames. Without the added half, a product that
    // comes out just under a whole number would lose a frame in the cast.
    void Seconds(double seconds) { RunFrames(static_cast<int>(seconds * 60 + 0.5), 1.0 / 60); }
    // A destroyed object counts as inactive, and IsAlive is asked first so that the pointer is not
    // followed when the object is gone.
    static bool Active(const Platform::Ref<Platform::GameObject>& object) {
        return object.IsAlive() && object.GetOrNull()->ActiveSelf();
    }
};

TEST_F(CityRushScreensTest, MatchmakingCyclesItsDotsThenHidesAndKeepsItsTextWithoutDots) {
    auto* screen = UIAdmin::Show<CityRushMatchmakingViewController>();
    // The reads fall at 0.2, 0.6, 1.0 and 1.4 s, halfway between dot changes 0.4 s apart, so a
    // frame more or less does not alter what is read. The fourth read is back at one dot.
    Seconds(0.2);  // read between the steps
    const std::string base = "Finding rivals";
    std::vector<std::string> seen{screen->Text()};
    for (int i = 0; i < 3; ++i) {
        Seconds(0.4);
        seen.push_back(screen->Text());
    }
    // Each state contains all three dots, and those not yet due are made transparent by the alpha
    // tag. The text thus keeps its width while the dots cycle.
    EXPECT_EQ(seen, (std::vector<std::string>{base + ".<alpha=#00>..<alpha=#FF>", base + "..<alpha=#00>.<alpha=#FF>",
                                              base + "...", base + ".<alpha=#00>..<alpha=#FF>"}));
    // Brings the total to 2.6 s, just past the hide. The screen object outlives its hide, which is
    // why its text can still be read through the same pointer.
    Seconds(1.2);
    EXPECT_FALSE(UIAdmin::IsVisible<CityRushMatchmakingViewController>()) << "hidden after 2.5 s";
    EXPECT_EQ(screen->Text(), base) << "the label is back to its own text";

    // No dot states: the base text alone, the wait and the hide unchanged.
    screen->DotStates_.clear();
    UIAdmin::Show<CityRushMatchmakingViewController>();
    Seconds(1);
    EXPECT_EQ(screen->Text(), base);
    Seconds(1.6);
    EXPECT_FALSE(UIAdmin::IsVisible<CityRushMatchmakingViewController>());
}

TEST_F(CityRushScreensTest, TheStartScreenMarksTheStagesDoneAndTheChestsLeft) {
    struct Case {
        int stage;
        bool animate;
        std::vector<bool> checks, chests;
    };
    // With stage 2, the checks for stages 0 and 1 are on in both variants. The animation flag
    // changes the chests only: animated, chest 1 of the stage just finished is still there after a
    // second; otherwise it is gone from the start.
    for (const Case& c : std::vector<Case>{{0, false, {false, false, false}, {true, true, true}},
                                           {2, true, {true, true, false}, {false, true, true}},
                                           {2, false, {true, true, false}, {false, false, true}}}) {
        CityRushStartViewController::Data data;
        data.Stage = c.stage;
        data.AnimateCompletion = c.animate;
        data.EventTimeLeft = 3600;
        data.StageGoal = 5;
        auto* screen = UIAdmin::Show<CityRushStartViewController>(data);
        Seconds(1);
        std::vector<bool> checks, chests, selected;
        for (const auto& check : screen->StageCheckIcons_) checks.push_back(Active(check));
        for (const auto& chest : screen->Chests_) chests.push_back(Active(chest));
        for (const auto& mark : screen->SelectedStage_) selected.push_back(Active(mark));
        EXPECT_EQ(checks, c.checks) << "stage " << c.stage << " animated " << c.animate;
        EXPECT_EQ(chests, c.chests) << "stage " << c.stage << " animated " << c.animate;
        // Exactly one mark may be on, the one at the current stage's index.
        std::vector<bool> wanted(3, false);
        wanted[static_cast<std::size_t>(c.stage)] = true;
        EXPECT_EQ(selected, wanted);
        // The same screen type is shown again with other data in the next case, so it is hidden
        // first and given a second to go.
        UIAdmin::Hide<CityRushStartViewController>();
        Seconds(1);
    }
}

TEST_F(CityRushScreensTest, TheStartScreensContinueRunsItsActionOnceAndChestTapsToggleTheirTooltip) {
    int continued = 0;
    CityRushStartViewController::Data data;
    // The action holds a reference to the local counter, so it must not run after this test has
    // returned.
    data.OnContinue = [&continued] { ++continued; };
    auto* screen = UIAdmin::Show<CityRushStartViewController>(data);
    Seconds(1);
    screen->OnChestClicked(1);
    Seconds(1);
    auto shown = [&](int i) { return screen->ChestTooltips_[static_cast<std::size_t>(i)].GetOrNull()->GetGameObject()->ActiveSelf(); };
    EXPECT_TRUE(shown(1));
    // Tooltip 1 is still open at this point, so this tap has to open one tooltip and close the
    // other.
    screen->OnChestClicked(0);
    Seconds(1);
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(1)) << "another tooltip closes";
    screen->OnChestClicked(0);
    Seconds(1);
    EXPECT_FALSE(shown(0)) << "a second tap closes it";
    // The click both runs the action and hides the screen. The count is read a second later, so a
    // repeated call during the hide would show as 2.
    screen->ContinueButton_.GetOrNull()->Clicked.Invoke();
    Seconds(1);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(UIAdmin::IsVisible<CityRushStartViewController>());
}

TEST_F(CityRushScreensTest, TheFailPopupIgnoresTapsForItsFirstSecond) {
    UIAdmin::Show<CityRushFailViewController>();
    Seconds(0.5);
    InputAdmin::AnyInteraction.Invoke();
    Seconds(0.1);
    EXPECT_TRUE(UIAdmin::IsVisible<CityRushFailViewController>());
    // The first tap came at 0.5 s and did nothing. This wait brings the clock to 1.1 s, just past
    // the second in which taps are ignored.
    Seconds(0.5);
    InputAdmin::AnyInteraction.Invoke();
    Seconds(1);
    EXPECT_FALSE(UIAdmin::IsVisible<CityRushFailViewController>());
}

TEST_F(CityRushScreensTest, TheRaceScreenMovesTheRowsThatMovedAndMarksTheLeaderWithTiesToThePlayer) {
    CityRushRaceData data;
    data.StageGoal = 10;
    // The player goes from 3 to 4 while Mira stands at 4, so the lead changes during the
    // animation. Tobi is there to fill a second row with another scooter.
    data.PreviousPlayerProgress = 3;
    data.PlayerProgress = 4;
    data.Racers = {CityRushRacerData{"Mira", 0, 4, 4, false, 1}, CityRushRacerData{"Tobi", 1, 2, 1, false, 2}};
    data.ResultState = CityRushResultState::Won;
    auto* screen = UIAdmin::Show<CityRushViewController>(data);
    // Two frames let the screen fill its rows while the movement has barely begun, so the checks
    // that follow see the state before it.
    RunFrames(2);
    // The result is an index into the racers, or -1 for the player. The flag selects the progress
    // from before the move: 3 against Mira's 4 gives 0, and later 4 against 4 gives -1.
    EXPECT_EQ(screen->ComputeLeaderIndex(3, true), 0) << "before: Mira ahead";
    EXPECT_EQ(screen->ComputeLeaderIndex(4, false), -1) << "after: a tie goes to the player";
    EXPECT_FALSE(screen->ClaimButton_.GetOrNull()->GetGameObject()->ActiveSelf()) << "not before the rows arrive";
    EXPECT_FALSE(screen->CloseButton_.GetOrNull()->GetGameObject()->ActiveSelf());
    CityRushEntryView* player = screen->PlayerEntry_.GetOrNull();
    EXPECT_EQ(player->ProgressText(), "3");
    EXPECT_EQ(player->ShownVespaIndex(), 0);
    EXPECT_EQ(screen->BotEntries_[1].GetOrNull()->ShownVespaIndex(), 2);
    EXPECT_FALSE(screen->BotEntries_[2].GetOrNull()->GetGameObject()->ActiveSelf()) << "rows without racers hide";
    Seconds(2);
    EXPECT_EQ(player->ProgressText(), "4");
    // A small tolerance is allowed because the position is reached by a moving float, while the
    // texts and flags around it are compared exactly.
    EXPECT_NEAR(player->VespaX(), player->GetTargetX(4, 10), 1e-3f);
    EXPECT_TRUE(player->IsRankShown());
    // Mira led before the move, so her mark has to be gone once the player's is shown.
    EXPECT_FALSE(screen->BotEntries_[0].GetOrNull()->IsRankShown());
    EXPECT_TRUE(screen->ClaimButton_.GetOrNull()->GetGameObject()->ActiveSelf());
    screen->ClaimButton_.GetOrNull()->Clicked.Invoke();
    Seconds(2);
    EXPECT_FALSE(UIAdmin::IsVisible<CityRushViewController>());
}

TEST_F(CityRushScreensTest, ARowCountsOneStepAtTheScooterSpeedAndNeverMovesBack) {
    CityRushRaceData data;
    data.StageGoal = 10;
    // With no racers and no progress to play, the close and continue buttons are available after
    // two frames, unlike in the won race above, which holds its close button back.
    data.Racers = {};
    data.ResultState = CityRushResultState::Racing;
    auto* screen = UIAdmin::Show<CityRushViewController>(data);
    RunFrames(2);
    EXPECT_TRUE(screen->CloseButton_.GetOrNull()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(screen->ContinueButton_.GetOrNull()->GetGameObject()->ActiveSelf());
    CityRushEntryView* row = screen->PlayerEntry_.GetOrNull();
    // Sets the row up again by hand at 3 of 10, so that the test and not the screen drives its
    // movement from here on.
    row->Initialize(0, "Me", 3, 10, 0, 0);
    // The width of one step is taken from the row itself, so the waits below stay right if the
    // track's length changes.
    const float distance = row->GetTargetX(4, 10) - row->GetTargetX(3, 10);
    int steps = 0;
    auto move = row->UpdateProgress(4, 10, [&steps] { ++steps; });
    // Half the travel time leaves the scooter on its way. The next wait adds a full one, so at one
    // and a half times the travel time the move is over whatever the frame rounding.
    Seconds(distance / 300 * 0.5);
    EXPECT_FALSE(move.IsCompleted()) << "still on its way at 300 units a second";
    Seconds(distance / 300);
    EXPECT_TRUE(move.IsCompleted());
    // The callback counts steps gained, and going from 3 to 4 is one.
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(row->ProgressText(), "4");
    const float x = row->VespaX();
    // Only the number follows a lower progress. The handle is already complete when it is
    // returned, and the position is compared exactly, since the scooter must not move at all.
    auto back = row->UpdateProgress(2, 10);
    EXPECT_TRUE(back.IsCompleted()) << "no backward motion";
    EXPECT_EQ(row->ProgressText(), "2");
    EXPECT_EQ(row->VespaX(), x);
    row->Initialize(0, "Me", 0, 0, 0, 0);
    // Dividing progress by a goal of 0 would give a NaN, which is not equal even to itself, so
    // this check would also fail if both sides had one.
    EXPECT_EQ(row->VespaX(), row->GetTargetX(0, 0)) << "a goal of 0 stands at the start";
}

TEST_F(CityRushScreensTest, TheChestOpensThenItsMergedRewardsSpawnApartAndTapsMeanwhileAreIgnored) {
    CityRushEventRewardDisplayViewController::Data data;
    // The two coin rewards are merged into one, so three rewards in the data give two icons.
    data.Rewards = {Reward::Coins(10), Reward::Coins(5), Reward{ZuvodoRazidav::Meta::RewardType::Skill,
                                                                ZuvodoRazidav::InGame::Skill::SkillType::Hint, 1}};
    data.ChestTemplate = Game::Config()->CityRushEventConfig()->Stage(0)->ChestTemplate;
    auto* popup = UIAdmin::Show<CityRushEventRewardDisplayViewController>(data);
    Seconds(1);
    ASSERT_NE(popup->ChestInstance(), nullptr);
    Platform::UI::PointerEventData tap;
    popup->OnPointerClick(tap);
    RunFrames(1);
    EXPECT_EQ(popup->CurrentPhase(), CityRushEventRewardDisplayViewController::Phase::Rewards);
    EXPECT_EQ(popup->Icons().size(), 1u) << "the first icon at once";
    // The phase alone tells whether this tap was taken: had it counted, the popup would have moved
    // on to Claiming before the second icon appeared.
    popup->OnPointerClick(tap);
    EXPECT_EQ(popup->CurrentPhase(), CityRushEventRewardDisplayViewController::Phase::Rewards) << "ignored while spawning";
    Seconds(0.2);
    EXPECT_EQ(popup->Icons().size(), 2u) << "coins merged: two icons, 0.2 s apart";
    Seconds(1);
    // Once the icons have stopped animating, the same tap that was ignored before starts the
    // claim.
    EXPECT_FALSE(popup->IsAnimating());
    popup->OnPointerClick(tap);
    EXPECT_EQ(popup->CurrentPhase(), CityRushEventRewardDisplayViewController::Phase::Claiming);
    // Four seconds cover the claim's animations and the hide that ends them.
    Seconds(4);
    EXPECT_FALSE(UIAdmin::IsVisible<CityRushEventRewardDisplayViewController>());
}

TEST_F(CityRushScreensTest, TheDeveloperInputShowsSampleChestsForOneToThree) {
    // Text that is no sample number opens nothing, and the property reads back empty afterwards,
    // so it does not hold on to what was typed.
    CityRushEventRewardDisplayViewController::SetDev_ShowReward("x");
    RunFrames(2);
    EXPECT_FALSE(UIAdmin::IsVisible<CityRushEventRewardDisplayViewController>());
    EXPECT_EQ(CityRushEventRewardDisplayViewController::Dev_ShowReward(), "");
    CityRushEventRewardDisplayViewController::SetDev_ShowReward("3");
    RunFrames(2);
    ASSERT_TRUE(UIAdmin::IsVisible<CityRushEventRewardDisplayViewController>());
    // The count is taken from the data handed to the screen, before any merging into icons.
    EXPECT_EQ(UIAdmin::GetVisible<CityRushEventRewardDisplayViewController>()->ViewData().Rewards.size(), 3u);
}

}  // namespace CityRushScreensTests
