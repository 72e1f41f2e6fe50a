#include "game/meta/eliterounds/EliteRoundsEvent.h"

#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

int EliteRoundsEvent::RoundNumber() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    return (data ? data->EliteRoundsLevelIndex.Value() : 0) + 1;
}

}  // namespace ZuvodoRazidav::Meta::EliteRounds
