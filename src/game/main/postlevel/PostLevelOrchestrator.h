#pragma once
// Tells the meta events what happened and runs their main-menu routines. Every event hears the
// context of the app launch and of every completed level (skipped ones included); once the main
// menu has shown, Trigger runs each event's early and then its late routine in the designer-set
// orders, holding the menu non-interactable for as long as some event asks. The home screen
// attaches and refreshes the events' activators through it. Main thread.
//
// What an event's UpdateStateWithContext, GetActivator, AddActivatorListener or RefreshActivator
// throws stops the walk and reaches the caller. Trigger never leaves the menu held or the running
// flag set: a failure outside the isolated routines is logged as an error and ends the run.

#include <optional>

#include "game/main/GameSessionEvent.h"
#include "game/main/postlevel/UpdateContext.h"
#include "kivo/core/logging/DomainLogger.h"
#include "platform/task/Task.h"

namespace ZuvodoRazidav::UI::ViewControllers::Home {
class HomeViewController;
}
namespace ZuvodoRazidav::UI::ViewControllers::MainMenu {
class MainMenuViewController;
}

namespace ZuvodoRazidav::Main::PostLevel {

class PostLevelOrchestrator {
public:
    PostLevelOrchestrator() = delete;

    static const Kivo::Core::Logging::DomainLogger& Logger();

    // The app-launch context to every event; once, at start-up.
    static void Trigger_AppStart();
    // Acts only on WillEnd: counts the session, builds the result from the active session and
    // hands the post-game context out.
    static void Trigger_GameSessionEvent(Main::GameSessionEvent gameSessionEvent);
    // Keeps the context as the last one and hands it to every event that takes contexts.
    static void ContextUpdate(const UpdateContext& context);
    // The main-menu routines with the last context; run by the main menu once it has shown.
    static Platform::Task<> Trigger();
    static void Trigger_ActivatorAddListener(UI::ViewControllers::Home::HomeViewController* home);
    static void Trigger_ActivatorRefresh(UI::ViewControllers::Home::HomeViewController* home);

    static bool IsBusy() { return _isBusy; }
    static const std::optional<UpdateContext>& LastContext() { return _lastContext; }
    static int GameSessionCount() { return _gameSessionCount; }

    // Back to the start (tests).
    static void ResetForTests();

private:
    // Trigger from the initial delay to the last late routine, with the menu already held.
    static Platform::Task<> RunRoutines(UI::ViewControllers::MainMenu::MainMenuViewController* mainMenu);

    static inline std::optional<UpdateContext> _lastContext;
    static inline int _gameSessionCount = 0;
    static inline bool _isBusy = false;
    static inline bool _postLaunchDelayApplied = false;
};

}  // namespace ZuvodoRazidav::Main::PostLevel
