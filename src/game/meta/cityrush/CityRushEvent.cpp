#include "game/meta/cityrush/CityRushEvent.h"

#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/meta/cityrush/CityRushEventConfig.h"
#include "game/ui/common/ActivatorView.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"

namespace ZuvodoRazidav::Meta::CityRush {

CityRushEvent::CityRushEvent() : _cycle(std::make_shared<MetaEventSessionCycle>()) {}

bool CityRushEvent::RequiresOnboarding(const InGame::Session::LoadedLevelInfo& /*finishedLevel*/) { return false; }

void CityRushEvent::UpdateStateWithContext(const Main::PostLevel::UpdateContext& /*context*/) {}

Platform::Task<> CityRushEvent::MainMenuRoutine_Early(const Main::PostLevel::UpdateContext& /*context*/,
                                                      int /*executionIndex*/) {
    return Platform::Task<>::CompletedTask();
}

Platform::Task<> CityRushEvent::MainMenuRoutine_Late(const Main::PostLevel::UpdateContext& /*context*/,
                                                     int /*executionIndex*/) {
    return Platform::Task<>::CompletedTask();
}

bool CityRushEvent::ShouldPostLevelBlockInteraction(const Main::PostLevel::UpdateContext& /*context*/) { return false; }

const MetaEventSortingHandle* CityRushEvent::GetSortingHandle() {
    const auto& config = Main::Game::Config();
    return config && config->CityRushEventConfig() ? config->CityRushEventConfig()->SortingHandle().get() : nullptr;
}

UI::Common::ActivatorView* CityRushEvent::GetActivator(UI::ViewControllers::Home::HomeViewController* home) {
    return home ? home->CityRushEventActivatorView() : nullptr;
}

void CityRushEvent::AddActivatorListener(UI::Common::ActivatorView* /*activator*/) {}

void CityRushEvent::RefreshActivator(UI::Common::ActivatorView* activator) {
    if (activator) activator->SetVisible(false);
}

void CityRushEvent::OnSessionEnded(InGame::Session::GameSession* /*session*/, bool /*returnToMainMenu*/) {}

void CityRushEvent::Admin_NewCycle() { RenewCycle(_cycle); }

}  // namespace ZuvodoRazidav::Meta::CityRush
