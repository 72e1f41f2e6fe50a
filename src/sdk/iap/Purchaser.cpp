#include "sdk/iap/Purchaser.h"

#include <algorithm>

#include "platform/vendors/billing/BillingVendor.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/Analytics.h"

namespace Velmo::Ostrel::IAP {

namespace {
using Platform::Vendors::BillingVendor;

constexpr const char* LastEventKey = "last_ostrel_event";
constexpr const char* NotAvailable = "Not Available";

BillingVendor::ProductKind KindOf(ProductType type) {
    switch (type) {
        case ProductType::NonConsumable: return BillingVendor::ProductKind::NonConsumable;
        case ProductType::Subscription: return BillingVendor::ProductKind::Subscription;
        case ProductType::Consumable: break;
    }
    return BillingVendor::ProductKind::Consumable;
}
}  // namespace

void Purchaser::Init(std::vector<VelmoProduct> products) {
    GameData::Analytics::SetCustomKey(LastEventKey, "iap_init_start");
    std::erase_if(products, [](const VelmoProduct& product) { return product.Id.empty(); });
    std::vector<BillingVendor::Product> catalogue;
    catalogue.reserve(products.size());
    for (const VelmoProduct& product : products) catalogue.push_back({product.Id, KindOf(product.Type), product.UsdPrice});
    _products = std::move(products);
    BillingVendor& store = BillingVendor::Instance();
    store.SetCompletionListener([](const std::string& productId, bool) { OnCompleted(productId); });
    store.Initialize(std::move(catalogue), &Purchaser::OnStoreInitialized);
    GameData::Analytics::SetCustomKey(LastEventKey, "iap_init_end");
}

void Purchaser::OnStoreInitialized() {
    _initialized = true;
    Tools::Internal::ListenerControlExtensions::SafeInvoke(_onInitializedEvent);
}

void Purchaser::OnCompleted(const std::string& productId) {
    const auto product = std::find_if(_products.begin(), _products.end(),
                                      [&](const VelmoProduct& candidate) { return candidate.Id == productId; });
    // A copy: the action may register the catalogue anew.
    if (product == _products.end() || !product->OnCompletedBuying) return;
    const std::function<void()> completed = product->OnCompletedBuying;
    completed();
}

void Purchaser::BuyProduct(const std::string& productId, std::function<void(IAPAttemptResult)> extraCallback) {
    GameData::Analytics::SetCustomKey(LastEventKey, "iap_purchase_start");
    BillingVendor::Instance().Purchase(productId, [callback = std::move(extraCallback)](BillingVendor::PurchaseResult result) {
        if (callback) callback(static_cast<IAPAttemptResult>(static_cast<int>(result)));
    });
}

void Purchaser::RestorePurchases(std::function<void(RestorePurchasesResult)> callback) {
    BillingVendor::Instance().Restore([callback = std::move(callback)](BillingVendor::RestoreResult result) {
        if (callback) callback(static_cast<RestorePurchasesResult>(static_cast<int>(result)));
    });
}

std::string Purchaser::GetProductPriceString(const std::string& productId) {
    std::string text = BillingVendor::Instance().PriceText(productId);
    return text.empty() ? std::string(NotAvailable) : text;
}

void Purchaser::AddInitializeListener(const InitializeListener& listener) { _onInitializedEvent.Add(listener); }

void Purchaser::RemoveInitializeListener(const InitializeListener& listener) { _onInitializedEvent.Remove(listener); }

void Purchaser::ResetForTests() {
    _products.clear();
    _onInitializedEvent.Clear();
    _initialized = false;
}

}  // namespace Velmo::Ostrel::IAP
