/*
 * Connects a purchase button and a price label to one product. Initialize subscribes to the click
 * and has IAPAdmin set up the label; each click then passes the stored product to IAPAdmin, and
 * OnDestroy ends the click subscription.
 */
#include "game/iap/ShopButton.h"

#include "game/iap/AssetProduct.h"
#include "game/iap/IAPAdmin.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "platform/object/Exceptions.h"

namespace ZuvodoRazidav::IAP {

void ShopButton::Initialize(Kivo::Core::EngineUIReplacements::SimpleButton* purchaseButton,
                            Kivo::Core::Tools::CompositeRichText* priceText, std::shared_ptr<const AssetProduct> product) {
    if (!purchaseButton) throw Platform::ArgumentNullException("purchaseButton");
    if (!product) throw Platform::ArgumentNullException("product");
    PurchaseButton_ = purchaseButton;
    PriceText_ = priceText;
    Product_ = std::move(product);
    purchaseButton->Clicked.Add(this, &ShopButton::OnPurchaseClicked);
    // Reads Product_, since the product parameter was moved from above.
    IAPAdmin::SetupPriceText(priceText, Product_->GetProduct());
}

void ShopButton::OnDestroy() {
    // The reference yields null when no button is set, and there is then nothing to unsubscribe.
    if (auto* button = PurchaseButton_.GetOrNull()) button->Clicked.Remove(this, &ShopButton::OnPurchaseClicked);
}

void ShopButton::OnPurchaseClicked() { IAPAdmin::Purchase(Product_->GetProduct(), nullptr); }

}  // namespace ZuvodoRazidav::IAP
