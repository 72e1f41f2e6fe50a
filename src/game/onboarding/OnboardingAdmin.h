#pragma once
// The runner of the in-level tutorials, started once per level session after the start-up popups.
// Built so far: no tutorial exists yet (they come with the tutorials' own work), so a run has
// nothing to do and its task is complete at once. Main thread.

#include "platform/task/Task.h"

namespace ZuvodoRazidav::InGame::Session {
class GameSession;
}
namespace ZuvodoRazidav::UI::ViewControllers::Gameplay {
class GameplayViewController;
}

namespace ZuvodoRazidav::Onboarding {

class OnboardingAdmin {
public:
    OnboardingAdmin() = delete;

    // Complete when the immediate tutorials are over and the deferred ones armed.
    static Platform::Task<> Trigger(InGame::Session::GameSession* gameSession,
                                    UI::ViewControllers::Gameplay::GameplayViewController* gameplayViewController);
};

}  // namespace ZuvodoRazidav::Onboarding
