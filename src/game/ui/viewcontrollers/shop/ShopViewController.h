#pragma once
// The shop tab of the main menu. Built so far: the screen type, through which the coin
// animations look for a visible counter; its offers, layout and template come with the shop
// screens.

#include "kivo/systems/uisystem/ViewController.h"

namespace ZuvodoRazidav::UI::ViewControllers::Shop {

class ShopViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    void Initialize() override {}
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Shop
