/*
 * Shows one of two panels by the outcome and reports that outcome when a button is clicked.
 * Initialize subscribes Close to each button and OnDestroy takes it off again.
 */
#include "game/ui/viewcontrollers/shop/PurchaseResultViewController.h"

#include <utility>

namespace ZuvodoRazidav::UI::ViewControllers::Shop {

// Replaces the earlier list; buttons set after Initialize get no handler.
void PurchaseResultViewController::SetButtons(std::vector<Kivo::Core::EngineUIReplacements::SimpleButton*> buttons) {
    Buttons_.assign(buttons.begin(), buttons.end());
}

void PurchaseResultViewController::Initialize() {
    for (const auto& button : Buttons_)
        if (auto* live = button.GetOrNull()) live->Clicked.Add(this, &PurchaseResultViewController::Close);
}

void PurchaseResultViewController::OnShow() {
    const bool success = ViewData().success;
    if (SuccessPanel_.IsSet()) SuccessPanel_->SetActive(success);
    if (FailPanel_.IsSet()) FailPanel_->SetActive(!success);
}

void PurchaseResultViewController::Close() {
    if (!IsVisible()) return;
    // A copy, so the outcome and callback stay valid whatever hiding or the callback does to the
    // view data.
    const Data data = ViewData();
    HideSelf();
    if (data.callback) data.callback(data.success);
}

void PurchaseResultViewController::OnDestroy() {
    for (const auto& button : Buttons_)
        if (auto* live = button.GetOrNull()) live->Clicked.Remove(this, &PurchaseResultViewController::Close);
    ViewController<PurchaseResultData>::OnDestroy();
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Shop
