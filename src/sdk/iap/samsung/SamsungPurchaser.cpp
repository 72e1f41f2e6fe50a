/*
 * Runs purchases through the phone maker's store component, which lives on a host object made on
 * first use. InitInternal asks for the owned products and the product details; only the details
 * answer settles initialization and fills the table that prices and availability are read from.
 * Each purchase answer comes to OnPurchaseFinished, which reports success or failure to the base
 * class. The callbacks check _alive first, as the store can answer after this object is gone.
 */
#include "sdk/iap/samsung/SamsungPurchaser.h"

#include <fmt/format.h>

#include "platform/lang/NumberParse.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneManager.h"
#include "sdk/core/Log.h"
#include "sdk/core/ResourceData.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/Analytics.h"

namespace Velmo::Ostrel::IAP::Internal::Samsung {

namespace {
using Platform::Vendors::MakerStore;
constexpr std::string_view Tag = "IAP";
}  // namespace

// Returns null when no host is configured or none could be made, so callers must check.
// DontDestroyOnLoad keeps the host through scene changes, and with it the requests under way.
MakerStore* SamsungPurchaser::Store() {
    if (MakerStore* store = _store.GetOrNull()) return store;
    const Core::ResourceData::Template& host = Core::ResourceData::Instance().SamsungIAP;
    if (!host) return nullptr;
    Platform::GameObject* made = Platform::Instantiate(host.get());
    if (!made) return nullptr;
    Platform::DontDestroyOnLoad(made);
    MakerStore* store = made->GetComponent<MakerStore>();
    _store = Platform::Ref<MakerStore>(store);
    return store;
}

void SamsungPurchaser::InitInternal() {
    MakerStore* store = Store();
    if (!store) {
        _Initializing = false;
        Core::Log::Error(Tag, "Initialization failed: the phone maker's store SDK has no host (ResourceData.SamsungIAP)");
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    store->RequestOwnedProducts("all", [this, alive](const MakerStore::Answer& answer) {
        if (!alive.expired()) OnOwned(answer);
    });
    store->RequestProductDetails({}, [this, alive](const MakerStore::Answer& answer) {
        if (!alive.expired()) OnDetails(answer);
    });
    store->SetOperationMode(Core::Internal::Initializer::IsDebug() ? MakerStore::OperationMode::Test
                                                                   : MakerStore::OperationMode::Production);
}

// Only the first successful answer is taken. A failed one leaves _ownedRead false, so a later
// success still counts.
void SamsungPurchaser::OnOwned(const MakerStore::Answer& answer) {
    if (_ownedRead || !answer.error || answer.error->code != 0) return;
    _ownedRead = true;
    for (const MakerStore::Item& item : answer.items) _ownedProducts.insert(item.itemId);
}

void SamsungPurchaser::OnDetails(const MakerStore::Answer& answer) {
    if (!answer.error) return;
    if (answer.error->code != 0) {
        _Initializing = false;
        GameData::Analytics::LogEvent("iap_init_failure", {GameData::EventParam("reason", answer.error->text)});
        Core::Log::Error(Tag, "Initialization failed: " + answer.error->text);
        return;
    }
    Core::Log::InfoSilent(Tag, "OnInitialized: PASS");
    // The state and the details table are both set before RaiseInitialized, so whoever it tells
    // can ask for prices right away.
    _Initialized = true;
    _Initializing = false;
    for (const MakerStore::Item& item : answer.items)
        _availableProducts.insert_or_assign(item.itemId, Details{item.priceText, item.currencyCode});
    RaiseInitialized();
}

// The text is compared exactly: a product listed at "0.00" counts as not available, one at "0.99"
// as available.
bool SamsungPurchaser::IsProductAvailableInternal(const std::string& id) {
    const auto found = _availableProducts.find(id);
    return found != _availableProducts.end() && found->second.priceText != "0.00";
}

// Two failures give different values: an id without details gives NO_DETAILS_PRICE, a price text
// that does not parse gives 0.
float SamsungPurchaser::GetProductPrice(const std::string& id) {
    const auto found = _availableProducts.find(id);
    if (found == _availableProducts.end()) return NO_DETAILS_PRICE;
    const std::optional<double> price = Platform::NumberParse::TryParseDouble(found->second.priceText, Platform::NumberStyles::Any);
    return price ? static_cast<float>(*price) : 0.0f;
}

// The currency comes with the product's own details; _Currency serves only ids without any. A
// price text "4.99" with code "EUR" gives "4.99 EUR".
std::string SamsungPurchaser::GetProductPriceString(const std::string& id) {
    const auto found = _availableProducts.find(id);
    if (found == _availableProducts.end()) return fmt::format("{0:.2f} {1}", NO_DETAILS_PRICE, _Currency);
    return fmt::format("{0:.2f} {1}", GetProductPrice(id), found->second.currencyCode);
}

void SamsungPurchaser::BuyProductInternal(const std::string& id, const ExtraCallback&) {
    MakerStore* store = Store();
    if (!store) {
        OnPurchaseFailed(id, IAPAttemptResult::PurchasingUnavailable, "The phone maker's store SDK has no host");
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    // The id is captured by copy, so an answer that carries no item can still be matched to the
    // product asked for.
    store->RequestPayment(id, "", [this, alive, id](const MakerStore::Answer& answer) {
        if (!alive.expired()) OnPurchaseFinished(answer, id);
    });
}

void SamsungPurchaser::OnPurchaseFinished(const MakerStore::Answer& answer, const std::string& requested) {
    // An answer that says nothing would leave the purchase open for good.
    if (!answer.error) {
        OnPurchaseFailed(requested, IAPAttemptResult::Unknown, "No error information");
        return;
    }
    // Only the first item is read, since a payment is requested for one id. Without an item the
    // requested id stands in and the purchase id is empty.
    const MakerStore::Item* item = answer.items.empty() ? nullptr : &answer.items.front();
    const std::string productId = item ? item->itemId : requested;
    const VelmoProduct* product = FindProduct(productId);
    // A product outside the catalogue counts as no subscription.
    const bool isSubscription = product && product->Type == ProductType::Subscription;
    if (answer.error->code == 0) {
        const std::string purchaseId = item ? item->purchaseId : std::string();
        SendToAnalytics(purchaseId, productId, isSubscription);
        // The receipt is passed empty on this store; the purchase id serves as the transaction id.
        OnPurchaseSucceeded(productId, purchaseId, "", isSubscription);
        return;
    }
    OnPurchaseFailed(productId, ParseIAPAttemptResult(answer.error->text), answer.error->text);
}

// Answers at once without asking the store, so it works before initialization too.
void SamsungPurchaser::RestorePurchases(RestoreCallback callback) {
    Tools::Internal::ListenerControlExtensions::SafeInvoke(
        Tools::Internal::Listener<RestorePurchasesResult>("Purchaser.RestorePurchases", std::move(callback)),
        RestorePurchasesResult::NothingToRestore);
}

}  // namespace Velmo::Ostrel::IAP::Internal::Samsung
