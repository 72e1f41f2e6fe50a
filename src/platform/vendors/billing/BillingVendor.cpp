#include "platform/vendors/billing/BillingVendor.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace Platform::Vendors {

namespace {
// The price as the game wrote it ("4.99"), not the float's binary expansion.
double Decimal(float price) { return std::stod(fmt::format("{}", price)); }

const char* KindName(BillingVendor::ProductKind kind) {
    switch (kind) {
        case BillingVendor::ProductKind::Consumable: return "consumable";
        case BillingVendor::ProductKind::NonConsumable: return "non-consumable";
        case BillingVendor::ProductKind::Subscription: return "subscription";
    }
    return "unknown";
}
}  // namespace

BillingVendor::BillingVendor() : SimulatedVendor("billing") {}

BillingVendor& BillingVendor::Instance() {
    static BillingVendor vendor;
    return vendor;
}

const char* BillingVendor::PurchaseResultName(PurchaseResult result) {
    switch (result) {
        case PurchaseResult::Succeeded: return "Succeeded";
        case PurchaseResult::NotInitialized: return "NotInitialized";
        case PurchaseResult::Unregistered: return "Unregistered";
        case PurchaseResult::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseResult::UserCancelled: return "UserCancelled";
        case PurchaseResult::PaymentDeclined: return "PaymentDeclined";
    }
    return "Unknown";
}

const char* BillingVendor::RestoreResultName(RestoreResult result) {
    switch (result) {
        case RestoreResult::NoConnection: return "NoConnection";
        case RestoreResult::NothingToRestore: return "NothingToRestore";
        case RestoreResult::Succeeded: return "Succeeded";
    }
    return "Unknown";
}

void BillingVendor::OnReset() {
    _catalogue.clear();
    _owned.clear();
    _initialized = false;
    _completion = nullptr;
}

void BillingVendor::Initialize(std::vector<Product> catalogue, std::function<void()> initialized) {
    nlohmann::ordered_json products = nlohmann::ordered_json::array();
    for (const Product& product : catalogue)
        products.push_back({{"id", product.id}, {"type", KindName(product.kind)}, {"price", Decimal(product.price)}});
    Record("initialize", {{"products", std::move(products)}});
    {
        std::lock_guard lock(_mutex);
        _catalogue = std::move(catalogue);
    }
    if (Outcome() == "uninitialized") return;
    Answer([this, initialized = std::move(initialized)] {
        {
            std::lock_guard lock(_mutex);
            _initialized = true;
        }
        Record("answer", {{"to", "initialize"}});
        if (initialized) initialized();
    });
}

bool BillingVendor::IsInitialized() const {
    std::lock_guard lock(_mutex);
    return _initialized;
}

void BillingVendor::SetCompletionListener(CompletionListener listener) {
    std::lock_guard lock(_mutex);
    _completion = std::move(listener);
}

const BillingVendor::Product* BillingVendor::Find(std::string_view productId) const {
    const auto found = std::find_if(_catalogue.begin(), _catalogue.end(),
                                    [&](const Product& product) { return product.id == productId; });
    return found == _catalogue.end() ? nullptr : &*found;
}

std::string BillingVendor::PriceText(std::string_view productId) const {
    std::lock_guard lock(_mutex);
    const Product* product = Find(productId);
    if (!_initialized || !product) return {};
    return fmt::format("${0:.2f}", product->price);
}

void BillingVendor::SetOwnedProducts(std::vector<std::string> productIds) {
    std::lock_guard lock(_mutex);
    _owned.insert(productIds.begin(), productIds.end());
}

BillingVendor::PurchaseResult BillingVendor::PlayPurchase(const std::string& outcome, std::string_view productId) const {
    std::lock_guard lock(_mutex);
    if (!_initialized) return PurchaseResult::NotInitialized;
    if (!Find(productId)) return PurchaseResult::Unregistered;
    if (outcome == "user-cancelled") return PurchaseResult::UserCancelled;
    if (outcome == "payment-declined") return PurchaseResult::PaymentDeclined;
    if (outcome == "no-connection") return PurchaseResult::PurchasingUnavailable;
    return PurchaseResult::Succeeded;
}

void BillingVendor::Purchase(std::string_view productId, std::function<void(PurchaseResult)> answer) {
    Record("purchase", {{"product", productId}});
    const PurchaseResult result = PlayPurchase(Outcome(), productId);
    Answer([this, id = std::string(productId), result, answer = std::move(answer)] {
        CompletePurchase(id, result, answer);
    });
}

void BillingVendor::CompletePurchase(const std::string& productId, PurchaseResult result,
                                     const std::function<void(PurchaseResult)>& answer) {
    if (result == PurchaseResult::Succeeded) {
        {
            std::lock_guard lock(_mutex);
            const Product* product = Find(productId);
            if (product && product->kind != ProductKind::Consumable) _owned.insert(productId);
        }
        NotifyCompleted(productId, false);
    }
    Record("answer", {{"to", "purchase"}, {"product", productId}, {"result", PurchaseResultName(result)}});
    if (answer) answer(result);
}

void BillingVendor::Restore(std::function<void(RestoreResult)> answer) {
    Record("restore");
    const std::string outcome = Outcome();
    RestoreResult result = RestoreResult::NothingToRestore;
    std::vector<std::string> restored;
    {
        std::lock_guard lock(_mutex);
        if (!_initialized || outcome == "no-connection") {
            result = RestoreResult::NoConnection;
        } else if (outcome != "nothing-to-restore") {
            // Only what the catalogue still sells comes back.
            for (const std::string& id : _owned)
                if (Find(id)) restored.push_back(id);
            if (!restored.empty()) result = RestoreResult::Succeeded;
        }
    }
    Answer([this, result, restored = std::move(restored), answer = std::move(answer)] {
        CompleteRestore(result, restored, answer);
    });
}

void BillingVendor::CompleteRestore(RestoreResult result, const std::vector<std::string>& restored,
                                    const std::function<void(RestoreResult)>& answer) {
    for (const std::string& id : restored) NotifyCompleted(id, true);
    Record("answer", {{"to", "restore"}, {"result", RestoreResultName(result)}, {"products", restored}});
    if (answer) answer(result);
}

void BillingVendor::NotifyCompleted(const std::string& productId, bool restored) {
    CompletionListener listener;
    {
        std::lock_guard lock(_mutex);
        listener = _completion;
    }
    if (listener) listener(productId, restored);
}

}  // namespace Platform::Vendors
