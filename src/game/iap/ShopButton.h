#pragma once
// A product on a screen: its purchase button buys it (without a callback) and its label shows its
// price. The template's builder calls Initialize once the parts exist (the engine's Awake runs
// before a builder sets fields).

#include <memory>

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"


namespace ZuvodoRazidav::IAP {

class AssetProduct;

class ShopButton : public Platform::Component {
public:
    // Throws ArgumentNullException for a missing button or product; the label may be absent.
    void Initialize(Kivo::Core::EngineUIReplacements::SimpleButton* purchaseButton,
                    Kivo::Core::Tools::CompositeRichText* priceText, std::shared_ptr<const AssetProduct> product);

    void OnDestroy() override;

private:
    void OnPurchaseClicked();

    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> PurchaseButton_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> PriceText_;
    std::shared_ptr<const AssetProduct> Product_;
};

}  // namespace ZuvodoRazidav::IAP
