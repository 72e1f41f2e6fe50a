#pragma once
// The remove-ads purchase offer, shown by the remove-ads offer event after an interstitial: the
// close button hides it; the purchase button buys the offer's product and hides it when the
// purchase succeeds (a failed or cancelled one leaves it open). Built so far: a plain template
// "RemoveAdsOffer" (a panel, a line of text, the two buttons); the price text and the tweened show
// come with the small popups' own work.

#include <memory>
#include <string_view>

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"

namespace ZuvodoRazidav::IAP {
class AssetProduct;
}

namespace ZuvodoRazidav::UI::ViewControllers {

class RemoveAdsOfferViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    static constexpr std::string_view TemplateName = "RemoveAdsOffer";

    static void RegisterTemplate();

    void Initialize() override;
    void OnDestroy() override;
    // Buys the product; without one it logs the error and stays open.
    void PurchaseButtonClick();

    // --- Designer settings ---
    void SetCloseButton(Kivo::Core::EngineUIReplacements::SimpleButton* button) { CloseButton_ = button; }
    void SetPurchaseButton(Kivo::Core::EngineUIReplacements::SimpleButton* button) { PurchaseButton_ = button; }
    // None: the catalogue's first product.
    void SetEmbeddedProduct(std::shared_ptr<const IAP::AssetProduct> product) { EmbeddedProduct_ = std::move(product); }

private:
    void OnCloseClicked() { HideSelf(); }

    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> CloseButton_;
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> PurchaseButton_;
    std::shared_ptr<const IAP::AssetProduct> EmbeddedProduct_;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers
