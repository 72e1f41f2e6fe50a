// The meta events on the started game, each walked alone the way the drivers walk them (the
// context hand-out, the main-menu routines, the activators, the item modifications, the post-ad
// routines, the session cycle), and the play-button increment's count-up on a rebuilt menu.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/SessionTest.h"
#include "game/main/Ads.h"
#include "game/main/Game.h"
#include "game/main/postlevel/PostLevelOrchestrator.h"
#include "game/meta/MetaEventAdmin.h"
#include "game/meta/MetaEventSessionCycle.h"
#include "game/meta/cityrush/CityRushEvent.h"
#include "game/meta/dailytask/DailyTaskEvent.h"
#include "game/meta/eliterounds/EliteRoundsEvent.h"
#include "game/meta/eliterounds/EliteRoundsState.h"
#include "game/meta/interfaces/IGameSessionModifier.h"
#include "game/meta/interfaces/IMetaEventActivatorController.h"
#include "game/meta/interfaces/IMetaEventCallbacks.h"
#include "game/meta/interfaces/IMetaEventCycleOwner.h"
#include "game/meta/interfaces/IMetaEventGameSessionCallbacks.h"
#include "game/meta/journey/JourneyEvent.h"
#include "game/meta/mushroom/MushroomEvent.h"
#include "game/meta/playbutton/PlayButtonIncrement.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/ActivatorView.h"
#include "game/ui/common/PlayButtonComponent.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "game/ui/viewcontrollers/mainmenu/MainMenuViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/object/TypeName.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/Task.h"

namespace MetaEventWalkTests {

using Kivo::Systems::UISystem::UIAdmin;
using ZuvodoRazidav::InGame::Session::LoadedLevelInfo;
using ZuvodoRazidav::Main::Ads;
using ZuvodoRazidav::Main::GameSessionEvent;
using ZuvodoRazidav::Main::PostLevel::GameSessionResult;
using ZuvodoRazidav::Main::PostLevel::PostLevelOrchestrator;
using ZuvodoRazidav::Main::PostLevel::UpdateContext;
using ZuvodoRazidav::Meta::MetaEventAdmin;
using ZuvodoRazidav::UI::Common::PlayButtonComponent;
using ZuvodoRazidav::UI::ViewControllers::Home::HomeViewController;
using ZuvodoRazidav::UI::ViewControllers::MainMenu::MainMenuViewController;
using namespace ZuvodoRazidav::Meta::Interfaces;

// The return from the normal level of that index.
UpdateContext AfterLevel(int levelIndex) {
    GameSessionResult result;
    result.CollectedLevelItemIds = std::make_shared<const std::vector<std::string>>();
    result.LoadedLevelInfo = LoadedLevelInfo("level", levelIndex, false);
    return UpdateContext::PostGame(GameSessionEvent::Success(), 1, result);
}

Platform::Task<> WaitOn(Platform::CancellationToken token) {
    co_await Platform::Delay(100.0, false, Platform::Loop::Phase::Update, token);
}

// The current cycle of the cycle owners built here.
const ZuvodoRazidav::Meta::MetaEventSessionCycle* CycleOf(IMetaEvent* event) {
    using namespace ZuvodoRazidav::Meta;
    if (auto* arena = dynamic_cast<EliteRounds::EliteRoundsEvent*>(event)) return &arena->CurrentCycle();
    if (auto* mushroom = dynamic_cast<Mushroom::MushroomEvent*>(event)) return &mushroom->CurrentCycle();
    if (auto* race = dynamic_cast<CityRush::CityRushEvent*>(event)) return &race->CurrentCycle();
    if (auto* journey = dynamic_cast<Journey::JourneyEvent*>(event)) return &journey->CurrentCycle();
    return nullptr;
}

class MetaEventWalkTest : public GameTests::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
        RunUntilIdle();
        home = UIAdmin::GetVisible<HomeViewController>();
        ASSERT_NE(home, nullptr);
        events = MetaEventAdmin::MetaEvents();
    }
    void TearDown() override {
        MetaEventAdmin::SetMetaEventsForTests(events);
        SessionTest::TearDown();
    }
    // Frames until the main menu's routines have run.
    void RunUntilIdle() {
        RunFrames(2);
        RunFramesUntil([] { return !PostLevelOrchestrator::IsBusy(); }, 900);
    }
    static MainMenuViewController* Menu() { return UIAdmin::GetVisible<MainMenuViewController>(); }

    HomeViewController* home = nullptr;
    std::vector<IMetaEvent*> events;
};

// The events whose answers with nothing stored are the framework's (the bonus coin, the remove-ads
// offer and the welcome-back gift have their own tests).
bool IsFrameworkEvent(IMetaEvent* event) {
    using namespace ZuvodoRazidav::Meta;
    return dynamic_cast<EliteRounds::EliteRoundsEvent*>(event) || dynamic_cast<PlayButton::PlayButtonIncrement*>(event) ||
           dynamic_cast<Mushroom::MushroomEvent*>(event) || dynamic_cast<DailyTask::DailyTaskEvent*>(event) ||
           dynamic_cast<CityRush::CityRushEvent*>(event) || dynamic_cast<Journey::JourneyEvent*>(event);
}

// What each event does with its feature off and nothing stored: records nothing that shows,
// holds nobody up, shows no activator (the arena's only while a leaderboard runs), changes no
// item, and ends the waits of its old cycle when a session starts.
TEST_F(MetaEventWalkTest, EachEventAloneAnswersEveryWalkOfTheDrivers) {
    int walked = 0;
    for (IMetaEvent* event : events) {
        if (!IsFrameworkEvent(event)) continue;
        ++walked;
        const std::string name = Platform::RuntimeTypeName(typeid(*event));
        SCOPED_TRACE(name);
        MetaEventAdmin::SetMetaEventsForTests({event});

        // Context hand-out, then the routines with the main menu in place.
        PostLevelOrchestrator::ContextUpdate(UpdateContext::AppLaunch());
        if (auto* callbacks = dynamic_cast<IMetaEventCallbacks*>(event)) {
            EXPECT_FALSE(callbacks->ShouldPostLevelBlockInteraction(UpdateContext::AppLaunch()));
            EXPECT_FALSE(callbacks->ShouldPostLevelBlockInteraction(AfterLevel(3)));
            EXPECT_TRUE(callbacks->MainMenuRoutine_Early(UpdateContext::AppLaunch(), 0).IsCompleted());
            EXPECT_TRUE(callbacks->MainMenuRoutine_Late(AfterLevel(3), 0).IsCompleted());
        }
        Platform::Task<> run = PostLevelOrchestrator::Trigger();
        RunFrames(30);
        EXPECT_TRUE(run.IsCompleted());
        ASSERT_NE(Menu(), nullptr);
        EXPECT_FALSE(Menu()->IsForcedNonInteractable());

        // Activators: attached once, refreshed at every home show.
        PostLevelOrchestrator::Trigger_ActivatorAddListener(home);
        PostLevelOrchestrator::Trigger_ActivatorRefresh(home);
        if (auto* controller = dynamic_cast<IMetaEventActivatorController*>(event)) {
            ZuvodoRazidav::UI::Common::ActivatorView* activator = controller->GetActivator(home);
            ASSERT_NE(activator, nullptr);
            EXPECT_FALSE(activator->GetGameObject()->ActiveSelf());
        }

        if (auto* modifier = dynamic_cast<IGameSessionModifier*>(event)) {
            EXPECT_EQ(modifier->GetGameSessionModifier(nullptr), nullptr);
        }
        EXPECT_TRUE(Ads::RunPostAdRoutines().IsCompleted());

        // The cycle: a wait on the old token ends cancelled at the renewal, the new one runs on.
        // (The coin's cycle state is the coin event's own.)
        auto* owner = dynamic_cast<IMetaEventCycleOwner*>(event);
        if (const ZuvodoRazidav::Meta::MetaEventSessionCycle* old = owner ? CycleOf(event) : nullptr) {
            Platform::Task<> wait = WaitOn(old->Token());
            owner->Admin_NewCycle();
            RunFrames(1);
            EXPECT_TRUE(wait.IsCanceled());
            EXPECT_FALSE(CycleOf(event)->IsCancelled());
        }
    }
    EXPECT_EQ(walked, 6);
    EXPECT_THAT(ErrorsOutsideContentPipeline(), testing::IsEmpty());
}

// The menu rebuilt after the context, as on a return from a level: the new home screen's play
// button as the increment leaves it when it first shows, and after the routines have run.
TEST_F(MetaEventWalkTest, ThePlayButtonCountsUpOnlyAfterALevelThatReturnedToTheMenuByTheEconomySetting) {
    struct Case {
        const char* name;
        UpdateContext context;
        bool returnToMenuSetting, arenaLeaderboard;
        int firstOffset;
    };
    const std::vector<Case> cases{
        {"after level index 4 with the setting on", AfterLevel(4), true, false, -1},
        {"after an app launch", UpdateContext::AppLaunch(), true, false, 0},
        {"back for the arena's leaderboard, the setting off", AfterLevel(4), false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Data().CurrentLevel.SetValue(5);
        Data().EliteRoundsState.Edit([&c](ZuvodoRazidav::Meta::EliteRounds::EliteRoundsState& state) {
            state.IsActive = state.LeaderboardIsActive = c.arenaLeaderboard;
        });
        ZuvodoRazidav::Main::Game::Config()->EconomyConfig()->ReturnToMenuAfterLevel_ = c.returnToMenuSetting;
        EXPECT_EQ(MetaEventAdmin::ShouldReturnToMenuAfterSession(*AfterLevel(4).SessionResult.LoadedLevelInfo),
                  c.returnToMenuSetting || c.arenaLeaderboard);

        PostLevelOrchestrator::ContextUpdate(c.context);
        UIAdmin::Clear();
        UIAdmin::Show<MainMenuViewController>(false);
        RunFrames(3);
        HomeViewController* shown = UIAdmin::GetVisible<HomeViewController>();
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(shown->PlayButton(), nullptr);
        EXPECT_EQ(shown->PlayButton()->Text(), PlayButtonComponent::GetLevelText(c.firstOffset));
        RunUntilIdle();
        EXPECT_EQ(shown->PlayButton()->Text(), PlayButtonComponent::GetLevelText(0));
    }
    // The numbers the first case showed: the finished level's, then the next.
    Data().EliteRoundsState.Edit([](auto& state) { state.IsActive = state.LeaderboardIsActive = false; });
    EXPECT_EQ(PlayButtonComponent::GetLevelText(-1), "Level 5");
    EXPECT_EQ(PlayButtonComponent::GetLevelText(0), "Level 6");
}

// A level session's hooks as the session calls them, with the return to the menu asked once.
class SessionListener : public IMetaEvent, public IMetaEventGameSessionCallbacks {
public:
    SessionListener(std::string name, std::vector<std::string>& journal) : _name(std::move(name)), _journal(journal) {}
    void OnSessionStarted(ZuvodoRazidav::InGame::Session::GameSession*) override { _journal.push_back("started " + _name); }
    void OnSessionEnded(ZuvodoRazidav::InGame::Session::GameSession*, bool returnToMainMenu) override {
        _journal.push_back("ended " + _name + (returnToMainMenu ? " menu" : " next"));
    }

private:
    std::string _name;
    std::vector<std::string>& _journal;
};

TEST_F(MetaEventWalkTest, TheSessionTellsItsListenersInListOrderWithOneReturnToMenuAnswer) {
    for (bool setting : {true, false}) {
        SCOPED_TRACE(setting);
        std::vector<std::string> journal;
        SessionListener first("first", journal), second("second", journal);
        MetaEventAdmin::SetMetaEventsForTests({&first, &second});
        ZuvodoRazidav::Main::Game::Config()->EconomyConfig()->ReturnToMenuAfterLevel_ = setting;
        StartSession(Level01());
        ZuvodoRazidav::InGame::Session::GameSessionAdmin::TryDestroyActiveGameSession();
        const std::string end = setting ? " menu" : " next";
        EXPECT_THAT(journal, testing::ElementsAre("started first", "started second", "ended first" + end,
                                                  "ended second" + end));
        MetaEventAdmin::SetMetaEventsForTests(events);
    }
}

}  // namespace MetaEventWalkTests
