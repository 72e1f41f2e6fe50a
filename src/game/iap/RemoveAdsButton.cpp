/*
 * Ties a purchase button and the ad-removal status to one screen object. Initialize stores the
 * parts and subscribes to both the click and the status; a click then starts the purchase, and a
 * status change flips the object's visibility. OnDestroy undoes both subscriptions, because each
 * of them holds a raw pointer to this component.
 */
#include "game/iap/RemoveAdsButton.h"

#include "game/iap/AssetProduct.h"
#include "game/iap/IAPAdmin.h"
#include "game/main/Game.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::IAP {

void RemoveAdsButton::Initialize(Kivo::Core::EngineUIReplacements::SimpleButton* purchaseButton,
                                 std::shared_ptr<const AssetProduct> product) {
    // Both checks come before any store or subscription, so a throw leaves the component
    // untouched.
    if (!purchaseButton) throw Platform::ArgumentNullException("purchaseButton");
    if (!product) throw Platform::ArgumentNullException("product");
    PurchaseButton_ = purchaseButton;
    Product_ = std::move(product);
    purchaseButton->Clicked.Add(this, &RemoveAdsButton::OnPurchaseClicked);
    _statusListener = {"RemoveAdsButton.SetVisible", this, &RemoveAdsButton::SetVisible};
    Main::Game::OstrelUserData().AddRemoveAdsStatusListener(_statusListener);
}

void RemoveAdsButton::SetVisible(bool hasRemoveAds) { GetGameObject()->SetActive(!hasRemoveAds); }

void RemoveAdsButton::OnDestroy() {
    if (auto* button = PurchaseButton_.GetOrNull()) button->Clicked.Remove(this, &RemoveAdsButton::OnPurchaseClicked);
    // The listener is still unset if Initialize never completed.
    if (_statusListener) Main::Game::OstrelUserData().RemoveRemoveAdsStatusListener(_statusListener);
}

void RemoveAdsButton::OnPurchaseClicked() { IAPAdmin::Purchase(Product_->GetProduct(), nullptr); }

}  // namespace ZuvodoRazidav::IAP
