#pragma once
// Tells the meta events what happened: the context of the last finished level, counted. Built so
// far: the post-game hand-out; the app-launch hand-out, the main-menu routines and the activators
// come with the post-level orchestration's own work. Main thread.

#include <optional>

#include "game/main/GameSessionEvent.h"
#include "game/main/postlevel/UpdateContext.h"
#include "kivo/core/logging/DomainLogger.h"
#include "platform/task/Task.h"

namespace ZuvodoRazidav::UI::ViewControllers::Home {
class HomeViewController;
}

namespace ZuvodoRazidav::Main::PostLevel {

class PostLevelOrchestrator {
public:
    PostLevelOrchestrator() = delete;

    static const Kivo::Core::Logging::DomainLogger& Logger();

    // Acts only on WillEnd: counts the session, builds the result from the active session and
    // hands the post-game context out.
    static void Trigger_GameSessionEvent(Main::GameSessionEvent gameSessionEvent);
    // Keeps the context as the last one and hands it to every event that takes contexts.
    static void ContextUpdate(const UpdateContext& context);

    // The main menu's hand-over once it has shown. Built so far: it traces and completes; the
    // main-menu routines come with the post-level orchestration's own work.
    static Platform::Task<> Trigger();
    // Every event with a home-screen activator attaches its listener, or refreshes it. Built so
    // far: no event has an activator, so these walk nothing.
    static void Trigger_ActivatorAddListener(UI::ViewControllers::Home::HomeViewController* home);
    static void Trigger_ActivatorRefresh(UI::ViewControllers::Home::HomeViewController* home);

    static const std::optional<UpdateContext>& LastContext() { return _lastContext; }
    static int GameSessionCount() { return _gameSessionCount; }

    // Back to the start (tests).
    static void ResetForTests();

private:
    static inline std::optional<UpdateContext> _lastContext;
    static inline int _gameSessionCount = 0;
};

}  // namespace ZuvodoRazidav::Main::PostLevel
