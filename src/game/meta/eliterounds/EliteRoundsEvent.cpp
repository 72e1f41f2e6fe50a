#include "game/meta/eliterounds/EliteRoundsEvent.h"

#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "kivo/core/logging/KivoLogger.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

bool EliteRoundsEvent::IsActive() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    return data && data->EliteRoundsState.Value().IsActive;
}

void EliteRoundsEvent::StartEliteRounds() { Kivo::Core::Logging::KivoLogger::Info("EliteRoundsEvent.StartEliteRounds"); }

int EliteRoundsEvent::RoundNumber() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    return (data ? data->EliteRoundsLevelIndex.Value() : 0) + 1;
}

int EliteRoundsEvent::CalculateStarsIfLeaderboardActive(float /*elapsedSeconds*/, const std::string& /*levelName*/,
                                                        int /*itemCount*/) {
    return 0;
}

void EliteRoundsEvent::IncrementEliteLevel(int /*stars*/) {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    if (data) data->EliteRoundsLevelIndex.SetValue(data->EliteRoundsLevelIndex.Value() + 1);
}

}  // namespace ZuvodoRazidav::Meta::EliteRounds
