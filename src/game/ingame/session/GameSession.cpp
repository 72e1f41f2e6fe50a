#include "game/ingame/session/GameSession.h"

#include "game/ingame/session/GameSessionAdmin.h"

namespace ZuvodoRazidav::InGame::Session {

GameSession::GameSession(std::shared_ptr<Data::LevelData> levelData, Session::LoadedLevelInfo loadedLevelInfo)
    : _levelData(std::move(levelData)), _loadedLevelInfo(std::move(loadedLevelInfo)) {
    GameSessionAdmin::Internal_Register(this);
}

GameSession::~GameSession() { GameSessionAdmin::Internal_Unregister(this); }

}  // namespace ZuvodoRazidav::InGame::Session
