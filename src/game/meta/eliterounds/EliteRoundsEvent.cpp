#include "game/meta/eliterounds/EliteRoundsEvent.h"

#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/meta/eliterounds/EliteRoundsConfig.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "kivo/core/logging/KivoLogger.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

bool EliteRoundsEvent::IsActive() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    return data && data->EliteRoundsState.Value().IsActive;
}

bool EliteRoundsEvent::IsActiveAndLeaderboardActive() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    if (!data) return false;
    const EliteRoundsState& state = data->EliteRoundsState.Value();
    return state.IsActive && state.LeaderboardIsActive;
}

bool EliteRoundsEvent::NotActiveShouldStart() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    if (!data || data->EliteRoundsState.Value().IsActive) return false;
    const auto& order = data->ActiveLevelOrder.Value();
    return order && !order->empty() && data->CurrentLevelIndex() >= static_cast<int>(order->size());
}

bool EliteRoundsEvent::ShouldEndElite() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    if (!data) return false;
    const EliteRoundsState& state = data->EliteRoundsState.Value();
    const auto& order = data->ActiveLevelOrder.Value();
    const bool newLevels = order && data->CurrentLevelIndex() < static_cast<int>(order->size());
    if (!state.IsActive || !newLevels) return false;
    static const EliteRoundsConfig defaults;
    const auto& gameConfig = Main::Game::Config();
    const EliteRoundsConfig& config =
        gameConfig && gameConfig->EliteRoundsConfig() ? *gameConfig->EliteRoundsConfig() : defaults;
    if (config.DirectlyExit().Resolve()) return true;
    const auto& save = data->EliteRounds_CurrentLevelSave.Value();
    return !state.LeaderboardIsActive && (!save || save->CollectedLevelItemIds.empty());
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
