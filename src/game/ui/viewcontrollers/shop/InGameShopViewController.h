#pragma once
// The coin shop opened from a level when the player cannot pay a skill. Built so far: the screen
// type, through which the skill buttons show it and the coin animations look for a visible
// counter; its offers and template come with the shop screens.

#include "kivo/systems/uisystem/ViewController.h"

namespace ZuvodoRazidav::UI::ViewControllers::Shop {

class InGameShopViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    void Initialize() override {}
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Shop
