#include "game/onboarding/OnboardingAdmin.h"

namespace ZuvodoRazidav::Onboarding {

Platform::Task<> OnboardingAdmin::Trigger(InGame::Session::GameSession* /*gameSession*/,
                                          UI::ViewControllers::Gameplay::GameplayViewController* /*gameplayViewController*/) {
    return Platform::Task<>::CompletedTask();
}

}  // namespace ZuvodoRazidav::Onboarding
