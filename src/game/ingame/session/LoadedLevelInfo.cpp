/*
 * Returns the index fixed at construction when the kind matches; on a mismatch the getters read
 * the progress at the time of the call, so that answer can change between calls.
 */
#include "game/ingame/session/LoadedLevelInfo.h"

#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "kivo/core/logging/KivoAssert.h"

namespace ZuvodoRazidav::InGame::Session {

namespace {
using Kivo::Core::Logging::KivoAssert;
}

int LoadedLevelInfo::LevelIndex() const {
    if (!KivoAssert::IsTrue(!IsElite, "LevelIndex requested for elite level")) return _index;
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    // With no persistent data handler, the constructor's index is the fallback.
    return data ? data->CurrentLevelIndex() : _index;
}

int LoadedLevelInfo::EliteRoundIndex() const {
    if (!KivoAssert::IsTrue(IsElite, "EliteRoundIndex requested for non-elite level")) return _index;
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    return data ? data->EliteRoundsLevelIndex.Value() : _index;
}

}  // namespace ZuvodoRazidav::InGame::Session
