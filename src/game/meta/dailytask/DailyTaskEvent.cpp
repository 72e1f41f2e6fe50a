#include "game/meta/dailytask/DailyTaskEvent.h"

#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/meta/dailytask/DailyTaskEventConfig.h"
#include "game/ui/common/ActivatorView.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"

namespace ZuvodoRazidav::Meta::DailyTask {

void DailyTaskEvent::UpdateStateWithContext(const Main::PostLevel::UpdateContext& /*context*/) {}

Platform::Task<> DailyTaskEvent::MainMenuRoutine_Early(const Main::PostLevel::UpdateContext& /*context*/,
                                                       int /*executionIndex*/) {
    return Platform::Task<>::CompletedTask();
}

Platform::Task<> DailyTaskEvent::MainMenuRoutine_Late(const Main::PostLevel::UpdateContext& /*context*/,
                                                      int /*executionIndex*/) {
    return Platform::Task<>::CompletedTask();
}

bool DailyTaskEvent::ShouldPostLevelBlockInteraction(const Main::PostLevel::UpdateContext& /*context*/) { return false; }

const MetaEventSortingHandle* DailyTaskEvent::GetSortingHandle() {
    const auto& config = Main::Game::Config();
    return config && config->DailyTaskEventConfig() ? config->DailyTaskEventConfig()->SortingHandle().get() : nullptr;
}

UI::Common::ActivatorView* DailyTaskEvent::GetActivator(UI::ViewControllers::Home::HomeViewController* home) {
    return home ? home->DailyTaskActivatorView() : nullptr;
}

void DailyTaskEvent::AddActivatorListener(UI::Common::ActivatorView* /*activator*/) {}

void DailyTaskEvent::RefreshActivator(UI::Common::ActivatorView* activator) {
    if (activator) activator->SetVisible(false);
}

void DailyTaskEvent::OnSessionStarted(InGame::Session::GameSession* /*session*/) {}

void DailyTaskEvent::OnSessionEnded(InGame::Session::GameSession* /*session*/, bool /*returnToMainMenu*/) {}

}  // namespace ZuvodoRazidav::Meta::DailyTask
