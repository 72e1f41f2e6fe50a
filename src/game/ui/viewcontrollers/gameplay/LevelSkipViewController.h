#pragma once
// The popup that offers skipping the current level, opened from the settings screen inside a
// level. Built so far: the screen type the settings screen shows; its offer, template and the skip
// itself come with the level-skip popup's own work, and until then the stack logs that no template
// provides it.

#include "kivo/systems/uisystem/ViewController.h"

namespace ZuvodoRazidav::UI::ViewControllers::Gameplay {

class LevelSkipViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    void Initialize() override {}
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Gameplay
