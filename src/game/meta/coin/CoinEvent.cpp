#include "game/meta/coin/CoinEvent.h"

#include "game/config/GameConfig.h"
#include "game/main/Game.h"

namespace ZuvodoRazidav::Meta::Coin {

CoinEvent::CoinEvent() = default;
CoinEvent::~CoinEvent() = default;

void CoinEvent::OnSessionStarted(InGame::Session::GameSession* /*session*/) {}

void CoinEvent::OnSessionEnded(InGame::Session::GameSession* /*session*/, bool /*returnToMainMenu*/) {}

void CoinEvent::UpdateStateWithContext(const Main::PostLevel::UpdateContext& /*context*/) {}

Platform::Task<> CoinEvent::MainMenuRoutine_Early(const Main::PostLevel::UpdateContext& /*context*/,
                                                  int /*executionIndex*/) {
    return Platform::Task<>::CompletedTask();
}

Platform::Task<> CoinEvent::MainMenuRoutine_Late(const Main::PostLevel::UpdateContext& /*context*/,
                                                 int /*executionIndex*/) {
    return Platform::Task<>::CompletedTask();
}

bool CoinEvent::ShouldPostLevelBlockInteraction(const Main::PostLevel::UpdateContext& /*context*/) { return false; }

const MetaEventSortingHandle* CoinEvent::GetSortingHandle() { return nullptr; }

void CoinEvent::Admin_NewCycle() {}

Platform::Vector2 CoinEvent::GetRandomSpawnPosition() const { return {}; }

float CoinEvent::CollectableCoinDisplayDuration() {
    const auto& config = Main::Game::Config();
    return config && config->CoinEventConfig() ? config->CoinEventConfig()->CollectableCoinDisplayDuration() : 0;
}

}  // namespace ZuvodoRazidav::Meta::Coin
