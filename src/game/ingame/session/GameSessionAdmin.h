#pragma once
// The single active level session, so that screens, meta events, skills and developer tools reach
// the running level without holding it, and the one place that destroys a session.
//
// Ownership (no collector here): the admin owns every session it made with Create. A session
// registers itself while it is built, replacing any registered one without destroying it (the one
// replaced stays alive, unreachable through the admin, until the admin is reset). Destroying the
// active session runs its teardown and lets go of it; work of the session still waiting then (a
// success screen's delay, a cancelled wait not yet resumed) holds it alive until it ends.
// Main thread.

#include <memory>
#include <vector>

#include "kivo/core/logging/DomainLogger.h"

namespace ZuvodoRazidav::InGame::Session {

class GameSession;

class GameSessionAdmin {
public:
    GameSessionAdmin() = delete;

    static const Kivo::Core::Logging::DomainLogger& Logger();

    // The registered session, or none.
    static GameSession* ActiveGameSession() { return _activeGameSession; }
    // Makes a session (its construction registers it) and keeps it. What its construction throws
    // reaches the caller; the session is then neither kept nor registered.
    template <typename... Args>
    static GameSession* Create(Args&&... args);
    // The session's own registration, from its construction.
    static void Register(GameSession* gameSession);
    // With a session: its teardown, then it is forgotten (also when the teardown throws, the error
    // passed on). Without one: nothing.
    static void TryDestroyActiveGameSession();
    // Developer panel: ends the active level with success.
    static void Dev_EndCurrentLevelWithSuccess();

    // Everything back to the start, every session kept let go of without teardown (tests).
    static void ResetForTests();

private:
    static void Keep(std::shared_ptr<GameSession> session);
    static void Forget(GameSession* session);
    static std::vector<std::shared_ptr<GameSession>>& Sessions();

    static inline GameSession* _activeGameSession = nullptr;
};

}  // namespace ZuvodoRazidav::InGame::Session

#include "game/ingame/session/GameSession.h"

namespace ZuvodoRazidav::InGame::Session {

template <typename... Args>
GameSession* GameSessionAdmin::Create(Args&&... args) {
    std::shared_ptr<GameSession> session(new GameSession());
    Keep(session);
    try {
        session->Construct(std::forward<Args>(args)...);
    } catch (...) {
        Forget(session.get());
        throw;
    }
    return session.get();
}

}  // namespace ZuvodoRazidav::InGame::Session
