#pragma once
// The explanation shown once after the arena ends, following the first new-levels announcement.
// Built so far: the screen type the new-levels popup shows; its template and contents come with
// the arena's onboarding work, and until then the stack logs that no template provides it.

#include "kivo/systems/uisystem/ViewController.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

class EliteRoundsEndOnboardingViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    void Initialize() override {}
};

}  // namespace ZuvodoRazidav::Meta::EliteRounds
