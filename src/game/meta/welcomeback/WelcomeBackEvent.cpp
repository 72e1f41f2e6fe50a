#include "game/meta/welcomeback/WelcomeBackEvent.h"

namespace ZuvodoRazidav::Meta::WelcomeBack {

WelcomeBackEvent::WelcomeBackEvent() = default;
WelcomeBackEvent::~WelcomeBackEvent() = default;

void WelcomeBackEvent::UpdateStateWithContext(const Main::PostLevel::UpdateContext& /*context*/) {}

Platform::Task<> WelcomeBackEvent::MainMenuRoutine_Early(const Main::PostLevel::UpdateContext& /*context*/,
                                                         int /*executionIndex*/) {
    return Platform::Task<>::CompletedTask();
}

Platform::Task<> WelcomeBackEvent::MainMenuRoutine_Late(const Main::PostLevel::UpdateContext& /*context*/,
                                                        int /*executionIndex*/) {
    return Platform::Task<>::CompletedTask();
}

bool WelcomeBackEvent::ShouldPostLevelBlockInteraction(const Main::PostLevel::UpdateContext& /*context*/) {
    return false;
}

const MetaEventSortingHandle* WelcomeBackEvent::GetSortingHandle() { return nullptr; }

bool WelcomeBackEvent::CanGrantNoAds() const { return false; }

}  // namespace ZuvodoRazidav::Meta::WelcomeBack
