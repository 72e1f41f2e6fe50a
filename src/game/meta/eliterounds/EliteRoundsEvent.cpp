#include "game/meta/eliterounds/EliteRoundsEvent.h"

#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/meta/eliterounds/EliteRoundsConfig.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/ActivatorView.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "kivo/core/logging/KivoLogger.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

EliteRoundsEvent::EliteRoundsEvent() : _cycle(std::make_shared<MetaEventSessionCycle>()) {}

bool EliteRoundsEvent::TryModifyPostShow(Kivo::Systems::UISystem::ViewControllerBase* viewController) {
    if (!dynamic_cast<UI::ViewControllers::Home::HomeViewController*>(viewController)) return false;
    return IsActive() || NotActiveShouldStart();
}

void EliteRoundsEvent::UpdateStateWithContext(const Main::PostLevel::UpdateContext& /*context*/) {}

Platform::Task<> EliteRoundsEvent::MainMenuRoutine_Early(const Main::PostLevel::UpdateContext& /*context*/,
                                                         int /*executionIndex*/) {
    return Platform::Task<>::CompletedTask();
}

Platform::Task<> EliteRoundsEvent::MainMenuRoutine_Late(const Main::PostLevel::UpdateContext& /*context*/,
                                                        int /*executionIndex*/) {
    return Platform::Task<>::CompletedTask();
}

bool EliteRoundsEvent::ShouldPostLevelBlockInteraction(const Main::PostLevel::UpdateContext& /*context*/) { return false; }

const MetaEventSortingHandle* EliteRoundsEvent::GetSortingHandle() {
    const auto& config = Main::Game::Config();
    return config && config->EliteRoundsConfig() ? config->EliteRoundsConfig()->SortingHandle().get() : nullptr;
}

UI::Common::ActivatorView* EliteRoundsEvent::GetActivator(UI::ViewControllers::Home::HomeViewController* home) {
    return home ? home->EliteRoundsActivatorView() : nullptr;
}

void EliteRoundsEvent::AddActivatorListener(UI::Common::ActivatorView* /*activator*/) {}

void EliteRoundsEvent::RefreshActivator(UI::Common::ActivatorView* activator) {
    if (activator) activator->SetVisible(IsActiveAndLeaderboardActive());
}

void EliteRoundsEvent::Admin_NewCycle() { RenewCycle(_cycle); }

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
