#pragma once
// The remove-ads purchase offer, shown by the remove-ads offer event after an interstitial: the
// close button hides it; the purchase button buys the offer's product and hides it when the
// purchase succeeds (a failed or cancelled one leaves it open). The price text shows the product's
// price (a placeholder until the store has answered); the popup scales in through its tween
// component, over the shared dimmer at its own background alpha. Its developer-panel action shows
// it.

#include <memory>
#include <string_view>

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/CompositeRichText.h"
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
    // The developer panel's action: shows the popup.
    static void Dev_RemoveAds();

    Kivo::Core::Types::Optional::OptionalValue<float> PopupBackgroundAlpha() const override { return BackgroundAlpha_; }
    void Initialize() override;
    void OnShow() override;
    void OnDestroy() override;
    // Buys the product; without one it logs the error and stays open.
    void PurchaseButtonClick();

    // --- Designer settings ---
    void SetCloseButton(Kivo::Core::EngineUIReplacements::SimpleButton* button) { CloseButton_ = button; }
    void SetPurchaseButton(Kivo::Core::EngineUIReplacements::SimpleButton* button) { PurchaseButton_ = button; }
    // None: the catalogue's first product.
    void SetEmbeddedProduct(std::shared_ptr<const IAP::AssetProduct> product) { EmbeddedProduct_ = std::move(product); }
    void SetPriceText(Kivo::Core::Tools::CompositeRichText* text) { PriceText_ = text; }
    void SetBackgroundAlpha(float alpha) { BackgroundAlpha_ = alpha; }

private:
    void OnCloseClicked() { HideSelf(); }
    // The offer's product: the embedded one, else the catalogue's first; none without either.
    std::shared_ptr<const IAP::AssetProduct> Product() const;

    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> CloseButton_;
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> PurchaseButton_;
    std::shared_ptr<const IAP::AssetProduct> EmbeddedProduct_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> PriceText_;
    float BackgroundAlpha_ = 1;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers
