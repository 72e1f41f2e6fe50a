/*
 * Runs the mushroom event through its whole cycle: unlock, onboarding, season start, pickups in a
 * level, the activator animation at the menu, expiry and rollover to the next season. Tests put
 * the stored state where they need it, move the wall clock if a season has to end, and start the
 * menu routine through the driver. That routine runs across frames and waits on the screens it
 * opens, so a test alternates between running frames and hiding screens. Results are read from the
 * stored state, the log, the analytics events and the visible UI.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/BareUi.h"
#include "game/config/GameConfig.h"
#include "game/ingame/data/CustomCollectKeys.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/SessionTest.h"
#include "game/main/Game.h"
#include "game/meta/MetaEventAdmin.h"
#include "game/meta/MetaEventDriver.h"
#include "game/meta/mushroom/MushroomEvent.h"
#include "game/meta/mushroom/MushroomEventConfig.h"
#include "game/meta/mushroom/MushroomInGameInfoView.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/ActivatorView.h"
#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "game/ui/viewcontrollers/mushroom/MushroomEventOnboardingViewController.h"
#include "game/ui/viewcontrollers/mushroom/MushroomEventRewardListViewController.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/core/tools/timetools/TimeProvider.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerAdmin.h"
#include "platform/loop/WallClock.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"

namespace MushroomEventFlowTests {

using Kivo::Systems::UISystem::UIAdmin;
using Kivo::Systems::UISystem::ViewControllerAdmin;
using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::Main::PostLevel::GameSessionResult;
using ZuvodoRazidav::Main::PostLevel::UpdateContext;
using ZuvodoRazidav::Meta::MetaEventAdmin;
using ZuvodoRazidav::Meta::Mushroom::MushroomEvent;
using ZuvodoRazidav::Meta::Mushroom::MushroomEventConfig;
using ZuvodoRazidav::Meta::Mushroom::MushroomEventState;
using ZuvodoRazidav::UI::ViewControllers::Mushroom::MushroomEventRewardListViewController;
using ZuvodoRazidav::UI::ViewControllers::Mushroom::Onboarding::MushroomEventOnboardingViewController;

// A screen the game's registry does not hold yet, made as a bare screen root and registered.
template <typename VC>
VC* AddScreen(const std::string& name) {
    // The root is placed under the UI canvas, so the game must have started first. The controller
    // is registered before it is initialized, and from then on UIAdmin can show, hide and find it
    // by its type; SetUp can therefore drop the returned pointer.
    Platform::GameObject* root = Platform::GameObject::CreateUI(name);
    root->GetTransform()->SetParent(UIAdmin::Canvas()->GetTransform(), false);
    GameTests::MakeScreenRoot(*root);
    VC* controller = root->AddComponent<VC>();
    ViewControllerAdmin::Internal_Register(controller);
    controller->Internal_Initialize(false);
    return controller;
}

// The game at its main menu with the shipped mushroom settings switched on from the first level;
// the mushroom event is the only meta event.
class MushroomEventFlowTest : public GameTests::SessionTest {
public:
    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
        StartAnalytics();
        // Changed after StartGame and before the event is put in place, so each test begins with
        // the event enabled and no level requirement. The kill switch test turns IsDisabled_ back
        // on for itself.
        Config().IsDisabled_ = false;
        Config().RequiredLevel_ = 0;
        AddScreen<MushroomEventRewardListViewController>("MushroomRewardList");
        AddScreen<MushroomEventOnboardingViewController>("MushroomOnboarding");
        // Hands over the address of a fixture member, which stays valid only as long as the
        // fixture does.
        MetaEventAdmin::SetMetaEventsForTests({&event});
    }
    void TearDown() override {
        // The list is emptied first, so that nothing in the base teardown or a later test can
        // reach this fixture's event through MetaEventAdmin.
        MetaEventAdmin::SetMetaEventsForTests({});
        SessionTest::TearDown();
    }
    static MushroomEventConfig& Config() { return *Game::Config()->MushroomEventConfig_; }
    static std::int64_t Now() { return Kivo::Core::Tools::TimeTools::TimeProvider::Now_UnixTimestampUtc(); }
    const MushroomEventState& State() { return Data().MushroomEventState.Value(); }
    // Sets up a season that starts now, past unlock and onboarding. Count holds mushrooms already
    // claimed and pending those collected but not yet claimed. The season index is left alone.
    // Call this before moving the clock forward, since the start time is taken at the moment of
    // the call.
    void Running(int count, int pending) {
        Data().MushroomEventState.Edit([&](MushroomEventState& state) {
            state.IsUnlocked = true;
            state.OnboardingComplete = true;
            state.StartUnixTimestamp = Now();
            state.Count = count;
            state.PendingCount = pending;
        });
    }
    // Level 1's end with its three mushrooms found.
    static UpdateContext LevelOneWithMushrooms() {
        GameSessionResult result;
        result.LevelData = Level01();
        // The ids are gathered from the level data itself, so the result names exactly the items
        // marked with the mushroom key; on level 1 these are three.
        auto ids = std::make_shared<std::vector<std::string>>();
        for (const auto& item : result.LevelData->Items())
            if (item.GetItemData()->CustomCollectKey() == ZuvodoRazidav::InGame::Data::CustomCollectKeys::Mushroom)
                ids->push_back(item.Id().ToString());
        result.CollectedLevelItemIds = ids;
        return UpdateContext::PostGame({}, 1, std::move(result));
    }
    std::size_t Logged(std::string_view text) { return LogLines(text).size(); }

    MushroomEvent event;
    // Built from event and therefore declared after it: members are initialized in the order of
    // their declaration.
    GameTests::MetaEventDriver driver{event};
};

TEST_F(MushroomEventFlowTest, TheFirstVisitUnlocksShowsTheOnboardingAndStartsTheFirstSeasonWithItsIntro) {
    EXPECT_FALSE(event.ShouldPostLevelBlockInteraction(UpdateContext::AppLaunch())) << "asked before the unlock";
    auto run = driver.RunMainMenu(UpdateContext::AppLaunch());
    RunFrames(30);
    EXPECT_EQ(Logged("Mushroom event unlocked."), 1u);
    ASSERT_TRUE(UIAdmin::IsVisible<MushroomEventOnboardingViewController>());
    EXPECT_EQ(State().StartUnixTimestamp, 0) << "the season starts after the onboarding";
    // Hiding the screen is what lets the waiting routine go on; only then does it stamp the start
    // time and open the reward list.
    UIAdmin::Hide<MushroomEventOnboardingViewController>();
    RunFrames(30);
    ASSERT_TRUE(UIAdmin::IsVisible<MushroomEventRewardListViewController>());
    const auto& intro = UIAdmin::GetVisible<MushroomEventRewardListViewController>()->ViewData();
    EXPECT_TRUE(intro.PlayIntro);
    // An empty range: nothing has been claimed when the first season opens.
    EXPECT_EQ(intro.JustClaimedRange, (std::pair<int, int>{0, 0}));
    EXPECT_NEAR(static_cast<double>(State().StartUnixTimestamp), static_cast<double>(Now()), 2);
    EXPECT_EQ(Logged("Mushroom event started (playIntro=True)."), 1u);
    // The routine is still held by the intro and completes only once that screen is hidden.
    EXPECT_FALSE(run.IsCompleted());
    UIAdmin::Hide<MushroomEventRewardListViewController>();
    RunFrames(30);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_TRUE(driver.Failures().empty());
}

TEST_F(MushroomEventFlowTest, ALevelsCommitIsPlayedOnTheActivatorOnceAtTheNextMenu) {
    Running(0, 0);
    // The commit only raises the pending count from 0 to 3; the animation is left to the menu
    // routine that follows.
    event.UpdateStateWithContext(LevelOneWithMushrooms());
    ASSERT_EQ(State().PendingCount, 3);
    auto run = driver.RunMainMenu(LevelOneWithMushrooms());
    RunFrames(60);
    EXPECT_TRUE(run.IsCompleted());
    // The first step takes 1 mushroom and the second takes 2, so three pickups complete both and
    // leave 0 of the 3 that the step at index 2 asks for.
    EXPECT_EQ(Logged("Activator animation: from=(index=0 0/1) \u2192 to=(index=2 0/3), particles=3, startBadge=0."), 1u);
    auto* home = UIAdmin::GetVisible<ZuvodoRazidav::UI::ViewControllers::Home::HomeViewController>();
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->MushroomEventActivatorView(), nullptr);
    EXPECT_TRUE(home->MushroomEventActivatorView()->GetGameObject()->ActiveSelf());
    // The same context is passed again on purpose: the second menu visit must not replay pickups
    // that were already shown. The shorter search text would catch a replay with any other
    // figures.
    auto again = driver.RunMainMenu(LevelOneWithMushrooms());
    RunFrames(60);
    EXPECT_EQ(Logged("Activator animation: "), 1u) << "played once";
}

TEST_F(MushroomEventFlowTest, AnExpiredSeasonIsClaimedReportedAndFollowedByTheNextSeason) {
    // One claimed and one pending: the pending mushroom completes no step of the first season.
    Running(1, 1);
    // Moving on by the full duration puts the clock at the season's end, counted from the start
    // time that Running has just stored.
    Platform::WallClock::JumpForward(static_cast<double>(Config().EventDurationSeconds()));
    EXPECT_TRUE(event.ShouldPostLevelBlockInteraction(UpdateContext::AppLaunch()));
    auto run = driver.RunMainMenu(UpdateContext::AppLaunch());
    RunFrames(30);
    ASSERT_TRUE(UIAdmin::IsVisible<MushroomEventRewardListViewController>()) << "the new season's intro";
    EXPECT_TRUE(UIAdmin::GetVisible<MushroomEventRewardListViewController>()->ViewData().PlayIntro);
    EXPECT_EQ(State().SeasonIndex, 1);
    EXPECT_EQ(State().Count, 0);
    EXPECT_EQ(State().PendingCount, 0);
    EXPECT_NEAR(static_cast<double>(State().StartUnixTimestamp), static_cast<double>(Now()), 2);
    const auto completed = AnalyticsEvents("mushroom_event_completed");
    ASSERT_EQ(completed.size(), 1u);
    // The event describes the season that ended, although the state has already moved to season 1.
    // One claimed plus one pending makes 2: the first step takes 1 and the other is half of the
    // second step, so the reward index is 1. Comparing the dumped text also pins the field order
    // and rules out extra fields.
    EXPECT_EQ(completed[0]["parameters"].dump(), R"({"season_index":0,"reward_index":1,"mushroom_count":2})");
    EXPECT_EQ(Logged("Rollover: SeasonIndex 0 \u2192 1, rewardsAwardedOnExpiry=0."), 1u);
    UIAdmin::Hide<MushroomEventRewardListViewController>();
    RunFrames(30);
    EXPECT_TRUE(run.IsCompleted());
}

TEST_F(MushroomEventFlowTest, PendingMushroomsBeyondTheLadderAreLoggedAtTheExpiry) {
    int capacity = 0;
    // The sum over all steps is what one season's ladder can take, so the test follows the
    // configured ladder and needs no fixed number.
    for (const auto& step : Config().GetSeason(0)->RewardItems()) capacity += step.MushroomCount;
    // The ladder already paid: the claim completes no step, so no popup comes.
    Running(capacity, capacity + 7);
    Platform::WallClock::JumpForward(static_cast<double>(Config().EventDurationSeconds()));
    auto run = driver.RunMainMenu(UpdateContext::AppLaunch());
    RunFrames(30);
    // The overflow is the pending count less the capacity, here 7. The claimed count, also at full
    // capacity, does not enter into it.
    EXPECT_EQ(Logged("Expiry overflow: pickups beyond ladder's last entry lost. PendingCount=" + std::to_string(capacity + 7) +
                     ", ladderCapacity=" + std::to_string(capacity) + ", overflow=7."),
              1u);
    EXPECT_EQ(State().SeasonIndex, 1);
    UIAdmin::Hide<MushroomEventRewardListViewController>();
    RunFrames(30);
}

TEST_F(MushroomEventFlowTest, UnderTheKillSwitchTheMenuRoutineChangesNothing) {
    // Pending mushrooms and an expired season would each give an enabled routine something to do,
    // so unchanged values show that the switch is checked before either is handled.
    Running(0, 2);
    Platform::WallClock::JumpForward(static_cast<double>(Config().EventDurationSeconds()));
    Config().IsDisabled_ = true;
    auto run = driver.RunMainMenu(UpdateContext::AppLaunch());
    RunFrames(30);
    EXPECT_TRUE(run.IsCompleted());
    // At least one line is asked for, not exactly one, so the routine may report the skip more
    // than once.
    EXPECT_GE(Logged("MainMenuRoutine_Late: Config.IsDisabled \u2014 routine skipped."), 1u);
    EXPECT_EQ(State().SeasonIndex, 0);
    EXPECT_EQ(State().PendingCount, 2);
}

TEST_F(MushroomEventFlowTest, TheLevelShowsTheSeasonsMushroomsAndItsCounterAdvancesAtEachArrival) {
    Running(0, 0);
    auto* session = StartSession(Level01());
    RunFrames(30);
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->Items().size(), 9u) << "six items and three mushrooms";
    auto* screen = UIAdmin::GetVisible<ZuvodoRazidav::UI::ViewControllers::Gameplay::GameplayViewController>();
    ASSERT_NE(screen, nullptr);
    auto* counter = screen->MushroomInGameInfoView();
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->GetGameObject()->ActiveSelf());
    // The target is the number of mushrooms in this level, not the first ladder step, which needs
    // only 1.
    EXPECT_EQ(counter->MushroomCountText_->GetText(), "0/3");
    EXPECT_GT(counter->OutPosition().x, counter->InPosition().x) << "waits beyond the right edge";
    // Goes one past the target to pin what happens there: the text reads "4/3" without being
    // capped, and the complete icon that came on at 3 stays on.
    for (int found = 1; found <= 4; ++found) {
        MetaEventAdmin::MushroomEvent()->DidCollect();
        EXPECT_EQ(counter->MushroomCountText_->GetText(), std::to_string(found) + "/3");
        EXPECT_EQ(counter->MushroomCompleteIcon_->ActiveSelf(), found >= 3) << found;
    }
    // The mark pops in to its full size, where the count does not hide it.
    RunFrames(60);
    Platform::Transform* mark = counter->MushroomCompleteIcon_->GetTransform();
    EXPECT_FLOAT_EQ(mark->LocalScale().x, 1);
    const auto markCorners = dynamic_cast<Platform::RectTransform*>(mark)->GetWorldCorners();
    const auto countCorners =
        dynamic_cast<Platform::RectTransform*>(counter->MushroomCountText_->GetTransform())->GetWorldCorners();
    // Corner 2 lies on the right edge and corner 0 on the left one, so the check holds when the
    // mark ends before the count begins.
    EXPECT_LE(markCorners[2].x, countCorners[0].x) << "the mark stands left of the count";
}

}  // namespace MushroomEventFlowTests
