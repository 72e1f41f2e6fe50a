#pragma once
// The arena's coming-soon popup, behind the coming-soon activator while the arena does not run.
// Built so far: the type the activator shows; its template and content come with the arena
// itself, so until then showing it logs the missing template and shows nothing.

#include "kivo/systems/uisystem/ViewController.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

class EliteRoundsComingSoonViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    void Initialize() override {}
};

}  // namespace ZuvodoRazidav::Meta::EliteRounds
