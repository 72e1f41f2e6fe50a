#pragma once
// A waiting screen for a purchase in progress. Nothing in the game shows it yet; it has its
// template so that it can be.

#include "kivo/systems/uisystem/ViewController.h"

namespace ZuvodoRazidav::UI::ViewControllers::Shop {

class PurchaseLoadingViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    void Initialize() override {}
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Shop
