/*
 * Connects the game's products with the SDK's purchaser. Initialize hands over the catalogue with
 * a completion callback for each product; Purchase starts a buy and reports its answer in a popup,
 * while OnPurchaseSuccess, reached through those callbacks, does the granting. The _initialized
 * flag and the DidInitialize event work as a pair: code that comes before the store is ready waits
 * on the event, and code that comes later acts at once.
 */
#include "game/iap/IAPAdmin.h"

#include <fmt/format.h>

#include <memory>
#include <utility>
#include <vector>

#include "game/analytics/AnalyticsConstants.h"
#include "game/iap/IAPConfig.h"
#include "game/iap/Product.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/shop/PurchaseResultViewController.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/object/Ref.h"
#include "sdk/iap/Purchaser.h"

namespace ZuvodoRazidav::IAP {

using Velmo::Ostrel::IAP::IAPAttemptResult;
using Velmo::Ostrel::IAP::Purchaser;
using Velmo::Ostrel::IAP::RestorePurchasesResult;
using Velmo::Ostrel::IAP::VelmoProduct;

namespace {
void ShowResult(bool success, std::function<void(bool)> callback) {
    using UI::ViewControllers::Shop::PurchaseResultViewController;
    Kivo::Systems::UISystem::UIAdmin::Show<PurchaseResultViewController>(
        PurchaseResultViewController::Data{success, std::move(callback)});
}

// Runs once at the next raise of the event and takes itself off it.
void SubscribeOnce(Platform::Event<>& event, std::function<void()> action) {
    // The token is known only after Add returns, yet the handler needs it to remove itself.
    // Sharing it on the heap lets the handler read the value assigned after the handler was made.
    auto token = std::make_shared<Platform::SubscriptionToken>();
    *token = event.Add([&event, token, action = std::move(action)] {
        event.Remove(*token);
        action();
    });
}
}  // namespace

const Kivo::Core::Logging::DomainLogger& IAPAdmin::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("IAPAdmin", Platform::Color{0.95f, 0.75f, 0.2f, 1});
    return logger;
}

void IAPAdmin::Initialize(const IAPConfig& config) {
    Logger().Method(fmt::format("Initializing IAP with {0} products.", config.Products().size()));
    std::vector<VelmoProduct> products;
    std::string list;
    for (const std::shared_ptr<AssetProduct>& asset : config.Products()) {
        // Empty entries are skipped, so fewer products may be registered than the config has
        // entries.
        if (!asset) continue;
        Product product = asset->GetProduct();
        list += fmt::format("{0}{1} ({2})", list.empty() ? "" : ", ", product.Name, product.ShopProductID);
        // The callback keeps its own copy of the product, since it can run long after this loop's
        // local is gone.
        products.emplace_back(product.ShopProductID, product.Type, product.Price,
                              [product] { OnPurchaseSuccess(product); });
    }
    Logger().Method(list);
    Purchaser::Init(std::move(products));
    Purchaser::AddInitializeListener(Purchaser::InitializeListener("IAPAdmin.OnPurchaserInitialized", [] {
        Logger().Method("Purchaser initialized successfully.");
        // The flag goes up before the event, so a handler that calls SetupPriceText or
        // RegisterInitialize during the raise is served at once instead of waiting for a raise
        // already under way.
        _initialized = true;
        DidInitialize.Invoke();
    }));
}

void IAPAdmin::Purchase(const Product& product, std::function<void(bool)> callback) {
    Logger().Method(product.Name + " (" + product.ShopProductID + ")");
    // The lambda is mutable so that it can move the callback on to the popup; it therefore has the
    // callback to give only once.
    Purchaser::BuyProduct(product.ShopProductID,
                          [name = product.Name, callback = std::move(callback)](IAPAttemptResult result) mutable {
                              const bool success = result == IAPAttemptResult::Succeeded;
                              if (!success)
                                  Logger().Info(fmt::format("Purchase failed for {0}: {1}", name,
                                                            Velmo::Ostrel::IAP::IAPAttemptResultName(result)));
                              ShowResult(success, std::move(callback));
                          });
}

void IAPAdmin::OnPurchaseSuccess(const Product& product) {
    Logger().Info("Purchase successful for " + product.Name);
    // Rewards need the stored values. Without them an error is logged if the product has rewards,
    // and the contents below are applied in either case.
    if (PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler())
        data->AddRewards(product.Rewards, std::string(Analytics::AnalyticsConstants::REASON_IAP), false);
    else if (!product.Rewards.empty())
        Logger().Error("Purchase rewards of " + product.Name + " cannot be granted before the stored values exist.");
    product.ApplyContents();
    // Raised last, so listeners find the rewards and contents already handled.
    DidPurchase.Invoke();
}

void IAPAdmin::SetupPriceText(Kivo::Core::Tools::CompositeRichText* priceText, const Product& product) {
    if (!priceText) return;
    if (_initialized) {
        priceText->SetText(GetProductString(product));
        return;
    }
    priceText->SetText(product.PlaceholderPrice());
    // The label may be gone by then (the screens are destroyed at every level load).
    SubscribeOnce(DidInitialize, [label = Platform::Ref(priceText), product] {
        // The handler holds its own copy of the product, so only the label has to be tested for
        // being alive.
        if (Kivo::Core::Tools::CompositeRichText* alive = label.GetOrNull()) alive->SetText(GetProductString(product));
    });
}

std::string IAPAdmin::GetProductString(const Product& product) {
    return Purchaser::GetProductPriceString(product.ShopProductID);
}

// An empty callback is ignored. Unlike the handler of SetupPriceText, one added here stays on the
// event after it has run.
void IAPAdmin::RegisterInitialize(std::function<void()> callback) {
    if (!callback) return;
    if (_initialized)
        callback();
    else
        DidInitialize.Add(std::move(callback));
}

void IAPAdmin::RestorePurchase() {
    Logger().Method();
    // The result is only logged; granting goes through the product callbacks handed over in
    // Initialize.
    Purchaser::RestorePurchases([](RestorePurchasesResult result) {
        Logger().Info(fmt::format("RestorePurchases result: {0}", Velmo::Ostrel::IAP::RestorePurchasesResultName(result)));
    });
}

void IAPAdmin::ResetForTests() {
    // Clearing also drops one-time price handlers that are still waiting.
    DidPurchase.Clear();
    DidInitialize.Clear();
    _initialized = false;
}

}  // namespace ZuvodoRazidav::IAP
