#include "game/ui/viewcontrollers/RemoveAdsOfferViewController.h"

#include "game/config/GameConfig.h"
#include "game/iap/AssetProduct.h"
#include "game/iap/IAPAdmin.h"
#include "game/main/Game.h"
#include "game/ui/common/TemplateParts.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::ViewControllers {

using Kivo::Core::EngineUIReplacements::SimpleButton;

void RemoveAdsOfferViewController::RegisterTemplate() {
    using Common::TemplateParts;
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<RemoveAdsOfferViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, RemoveAdsOfferViewController& popup) {
            TemplateParts::InteractiveScreenRoot(root);
            Platform::GameObject* panel = TemplateParts::Panel(root, "Panel", Platform::Color{0.15f, 0.2f, 0.35f, 1});
            TemplateParts::Label(*panel, "Title", "No more ads!", 72);
            popup.SetPurchaseButton(TemplateParts::Button(*panel, "PurchaseButton", {0.5f, 0.3f}, {420, 140}, {},
                                                          Platform::Color{0.2f, 0.7f, 0.3f, 1}, "Remove ads", 52));
            popup.SetCloseButton(TemplateParts::Button(*panel, "CloseButton", {0.9f, 0.9f}, {120, 120}, {},
                                                       Platform::Color{0.6f, 0.2f, 0.2f, 1}, "X", 60));
        });
}

void RemoveAdsOfferViewController::Initialize() {
    if (auto* close = CloseButton_.GetOrNull()) close->Clicked.Add(this, &RemoveAdsOfferViewController::OnCloseClicked);
    if (auto* purchase = PurchaseButton_.GetOrNull())
        purchase->Clicked.Add(this, &RemoveAdsOfferViewController::PurchaseButtonClick);
}

void RemoveAdsOfferViewController::OnDestroy() {
    if (auto* close = CloseButton_.GetOrNull()) close->Clicked.Remove(this, &RemoveAdsOfferViewController::OnCloseClicked);
    if (auto* purchase = PurchaseButton_.GetOrNull())
        purchase->Clicked.Remove(this, &RemoveAdsOfferViewController::PurchaseButtonClick);
    ViewController<>::OnDestroy();
}

void RemoveAdsOfferViewController::PurchaseButtonClick() {
    std::shared_ptr<const IAP::AssetProduct> product = EmbeddedProduct_;
    if (!product) {
        const auto& config = Main::Game::Config();
        if (config && config->IAPConfig() && !config->IAPConfig()->Products().empty())
            product = config->IAPConfig()->Products().front();
    }
    if (!product) {
        Logger().Error("RemoveAdsOfferViewController: no product to purchase");
        return;
    }
    Platform::Ref<RemoveAdsOfferViewController> self(this);
    IAP::IAPAdmin::Purchase(product->GetProduct(), [self](bool success) {
        if (RemoveAdsOfferViewController* popup = self.GetOrNull(); popup && success) popup->HideSelf();
    });
}

}  // namespace ZuvodoRazidav::UI::ViewControllers
