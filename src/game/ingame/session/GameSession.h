#pragma once
// The level being played. Built so far: the level and what names it, registered as the active
// session while it lives; the session's play comes with the gameplay. Main thread.

#include <memory>

#include "game/ingame/data/LevelData.h"
#include "game/ingame/session/LoadedLevelInfo.h"

namespace ZuvodoRazidav::InGame::Session {

class GameSession {
public:
    // Registers itself as the active session (replacing any other).
    GameSession(std::shared_ptr<Data::LevelData> levelData, LoadedLevelInfo loadedLevelInfo);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    const std::shared_ptr<Data::LevelData>& LevelData() const { return _levelData; }
    const Session::LoadedLevelInfo& LoadedLevelInfo() const { return _loadedLevelInfo; }

private:
    std::shared_ptr<Data::LevelData> _levelData;
    Session::LoadedLevelInfo _loadedLevelInfo;
};

}  // namespace ZuvodoRazidav::InGame::Session
