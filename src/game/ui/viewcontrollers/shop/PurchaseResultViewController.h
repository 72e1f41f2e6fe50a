#pragma once
// The popup that tells whether a purchase succeeded; its view data is the outcome and the callback
// of whoever started the purchase. Built so far: the screen type, through which the purchases
// shows it; its panels, buttons and template come with the shop screens.

#include <functional>

#include "kivo/systems/uisystem/ViewController.h"

namespace ZuvodoRazidav::UI::ViewControllers::Shop {

struct PurchaseResultData {
    bool success = false;
    // May be empty.
    std::function<void(bool)> callback;
};

class PurchaseResultViewController : public Kivo::Systems::UISystem::ViewController<PurchaseResultData> {
public:
    using Data = PurchaseResultData;

    void Initialize() override {}
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Shop
