/*
 * Builds the remove-ads popup in code and carries out its purchase. The template builder creates
 * the widgets and hands them over through the setters; Initialize then fills in the price and
 * subscribes to the two buttons, and OnDestroy removes those subscriptions. Price and purchase
 * each look the product up through Product(), so the embedded product has to be set before
 * Initialize for the shown price to match what is bought. The purchase result arrives in a
 * callback that must cope with the popup being gone by then.
 */
#include "game/ui/viewcontrollers/RemoveAdsOfferViewController.h"

#include "game/config/GameConfig.h"
#include "game/iap/AssetProduct.h"
#include "game/iap/IAPAdmin.h"
#include "game/main/Game.h"
#include "game/ui/common/TemplateParts.h"
#include "kivo/systems/tweensystem/components/GenericTweenComponentParentExtensions.h"
#include "kivo/systems/tweensystem/components/TweenComponent.h"
#include "kivo/systems/tweensystem/helpers/TweenDescription.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/resources/SettingsAssets.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::ViewControllers {

using Kivo::Core::EngineUIReplacements::SimpleButton;

void RemoveAdsOfferViewController::RegisterTemplate() {
    using Common::TemplateParts;
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<RemoveAdsOfferViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, RemoveAdsOfferViewController& popup) {
            TemplateParts::InteractiveScreenRoot(root);
            Platform::GameObject* panel = TemplateParts::Panel(root, "Panel", Platform::Color{0.15f, 0.2f, 0.35f, 1});
            TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(*panel, "Title", {0.5f, 0.7f}, {900, 200}), "Label",
                                          "remove_ads_title", 72);
            Platform::GameObject* price = TemplateParts::AnchoredChild(*panel, "Price", {0.5f, 0.5f}, {600, 120});
            TemplateParts::Label(*price, "Label", "", 60);
            auto* priceText = price->AddComponent<Kivo::Core::Tools::CompositeRichText>();
            priceText->OnValidate();
            popup.SetPriceText(priceText);
            using Kivo::Systems::TweenSystem::Helpers::TweenDescription;
            // The tween component sits on the root because OnShow starts the show tween on the
            // popup's own game object.
            auto* tween = root.AddComponent<Kivo::Systems::TweenSystem::Components::TweenComponent>();
            tween->ShowTweenDescription_ = Platform::SettingsAssets::Load<TweenDescription>("UI/Popup/PopupShowTween");
            tween->HideTweenDescription_ = Platform::SettingsAssets::Load<TweenDescription>("UI/Popup/PopupHideTween");
            popup.SetPurchaseButton(TemplateParts::LocalizedButton(*panel, "PurchaseButton", {0.5f, 0.3f}, {420, 140}, {},
                                                                   Platform::Color{0.2f, 0.7f, 0.3f, 1}, "remove_ads_buy",
                                                                   52));
            popup.SetCloseButton(TemplateParts::CloseButton(*panel, {.anchor = {0.9f, 0.9f},
                                                                     .size = {120, 120},
                                                                     .position = {},
                                                                     .color = {0.6f, 0.2f, 0.2f, 1},
                                                                     .fontSize = 60}));
        });
}

void RemoveAdsOfferViewController::Dev_RemoveAds() {
    Kivo::Systems::UISystem::UIAdmin::Show<RemoveAdsOfferViewController>();
}

// Looks the product up on each call instead of caching it, so a click uses the embedded product
// and config as they are at that moment. The config, its IAP section and the product list are
// checked in that order, because front() on an empty list is undefined.
std::shared_ptr<const IAP::AssetProduct> RemoveAdsOfferViewController::Product() const {
    if (EmbeddedProduct_) return EmbeddedProduct_;
    const auto& config = Main::Game::Config();
    if (config && config->IAPConfig() && !config->IAPConfig()->Products().empty())
        return config->IAPConfig()->Products().front();
    return nullptr;
}

void RemoveAdsOfferViewController::OnShow() {
    Kivo::Systems::TweenSystem::Components::GenericTweenComponentParentExtensions::TryTweenSetActive(GetGameObject(), true,
                                                                                                 true, true);
}

// Each widget is optional: a template without a price text, close button or purchase button simply
// goes without that part. Without a product the price text keeps what the template gave it.
void RemoveAdsOfferViewController::Initialize() {
    if (const auto product = Product())
        if (auto* price = PriceText_.GetOrNull()) IAP::IAPAdmin::SetupPriceText(price, product->GetProduct());
    if (auto* close = CloseButton_.GetOrNull()) close->Clicked.Add(this, &RemoveAdsOfferViewController::OnCloseClicked);
    if (auto* purchase = PurchaseButton_.GetOrNull())
        purchase->Clicked.Add(this, &RemoveAdsOfferViewController::PurchaseButtonClick);
}

// Mirrors the subscriptions made in Initialize; a button that is already destroyed resolves to
// null and is skipped. A handler added there needs its removal here, before the base class tears
// down.
void RemoveAdsOfferViewController::OnDestroy() {
    if (auto* close = CloseButton_.GetOrNull()) close->Clicked.Remove(this, &RemoveAdsOfferViewController::OnCloseClicked);
    if (auto* purchase = PurchaseButton_.GetOrNull())
        purchase->Clicked.Remove(this, &RemoveAdsOfferViewController::PurchaseButtonClick);
    ViewController<>::OnDestroy();
}

void RemoveAdsOfferViewController::PurchaseButtonClick() {
    const std::shared_ptr<const IAP::AssetProduct> product = Product();
    if (!product) {
        Logger().Error("RemoveAdsOfferViewController: no product to purchase");
        return;
    }
    // The callback holds a Ref rather than the raw pointer, since the popup can be closed and
    // destroyed before the purchase is answered; GetOrNull then gives null and the result is
    // ignored here.
    Platform::Ref<RemoveAdsOfferViewController> self(this);
    IAP::IAPAdmin::Purchase(product->GetProduct(), [self](bool success) {
        if (RemoveAdsOfferViewController* popup = self.GetOrNull(); popup && success) popup->HideSelf();
    });
}

}  // namespace ZuvodoRazidav::UI::ViewControllers
