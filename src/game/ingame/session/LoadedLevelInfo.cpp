#include "game/ingame/session/LoadedLevelInfo.h"

#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "kivo/core/logging/KivoAssert.h"

namespace ZuvodoRazidav::InGame::Session {

int LoadedLevelInfo::LevelIndex() const {
    if (!IsElite) return _levelIndex;
    Kivo::Core::Logging::KivoAssert::Fail("LevelIndex requested for elite level");
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    return data ? data->CurrentLevelIndex() : _levelIndex;
}

}  // namespace ZuvodoRazidav::InGame::Session
