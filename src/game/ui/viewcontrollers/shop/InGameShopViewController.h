#pragma once
// The coin shop opened from a level when a skill cannot be paid. Built so far: the screen type,
// through which the coin animations look for a visible counter; its offers and template come with
// the shop screens.

#include "kivo/systems/uisystem/ViewController.h"

namespace ZuvodoRazidav::UI::ViewControllers::Shop {

class InGameShopViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    void Initialize() override {}
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Shop
