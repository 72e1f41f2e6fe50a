#include "game/ingame/session/GameSessionAdmin.h"

namespace ZuvodoRazidav::InGame::Session {

void GameSessionAdmin::TryDestroyActiveGameSession() {
    if (!_active) return;
    if (_owned.get() == _active)
        _owned.reset();
    else
        _active = nullptr;
}

}  // namespace ZuvodoRazidav::InGame::Session
