#pragma once
// Tells the meta events what happened: the context of the last finished level, counted. Built so
// far: the post-game hand-out; the app-launch hand-out, the main-menu routines and the activators
// come with the post-level orchestration's own work. Main thread.

#include <optional>

#include "game/main/GameSessionEvent.h"
#include "game/main/postlevel/UpdateContext.h"
#include "kivo/core/logging/DomainLogger.h"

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

    static const std::optional<UpdateContext>& LastContext() { return _lastContext; }
    static int GameSessionCount() { return _gameSessionCount; }

    // Back to the start (tests).
    static void ResetForTests();

private:
    static inline std::optional<UpdateContext> _lastContext;
    static inline int _gameSessionCount = 0;
};

}  // namespace ZuvodoRazidav::Main::PostLevel
