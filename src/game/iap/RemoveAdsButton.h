#pragma once
// The remove-ads offer on a screen: its purchase button buys the product (without a callback), and
// the button's object hides when the player gains ad removal and shows when it is lost. It hears
// only changes of the status, not the status at the start: the screen that holds it hides it while
// ad removal is owned. The template's builder calls Initialize once the parts exist.

#include <memory>

#include "kivo/systems/ostrel/interfaces/IOstrelUserData.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"


namespace ZuvodoRazidav::IAP {

class AssetProduct;

class RemoveAdsButton : public Platform::Component {
public:
    // Throws ArgumentNullException for a missing button or product.
    void Initialize(Kivo::Core::EngineUIReplacements::SimpleButton* purchaseButton,
                    std::shared_ptr<const AssetProduct> product);
    // Shows the object exactly when the player has no ad removal.
    void SetVisible(bool hasRemoveAds);

    void OnDestroy() override;

private:
    void OnPurchaseClicked();

    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> PurchaseButton_;
    std::shared_ptr<const AssetProduct> Product_;
    Kivo::Systems::Ostrel::Interfaces::IOstrelUserData::StatusListener _statusListener;
};

}  // namespace ZuvodoRazidav::IAP
