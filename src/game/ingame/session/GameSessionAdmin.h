#pragma once
// The single active level session. Built so far: the registry and its destruction; ending a
// session's level comes with the gameplay. Main thread.

#include <memory>

namespace ZuvodoRazidav::InGame::Session {

class GameSession;

class GameSessionAdmin {
public:
    GameSessionAdmin() = delete;

    // The registered session, or none.
    static GameSession* ActiveGameSession() { return _active; }
    // Destroys the session the admin owns, if any; a session owned elsewhere is only forgotten.
    static void TryDestroyActiveGameSession();
    // Makes a session owned by the admin (it registers itself).
    template <typename... Args>
    static GameSession* Create(Args&&... args);

    // The session's own registration.
    static void Internal_Register(GameSession* session) { _active = session; }
    static void Internal_Unregister(GameSession* session) {
        if (_active == session) _active = nullptr;
    }

private:
    static inline GameSession* _active = nullptr;
    static inline std::unique_ptr<GameSession> _owned;
};

}  // namespace ZuvodoRazidav::InGame::Session

#include "game/ingame/session/GameSession.h"

namespace ZuvodoRazidav::InGame::Session {

template <typename... Args>
GameSession* GameSessionAdmin::Create(Args&&... args) {
    TryDestroyActiveGameSession();
    _owned = std::make_unique<GameSession>(std::forward<Args>(args)...);
    return _owned.get();
}

}  // namespace ZuvodoRazidav::InGame::Session
