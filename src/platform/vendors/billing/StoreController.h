#pragma once
// What the engine's purchase package hands an app once its store is initialized: the product
// collection (each registered product the store sells, in registration order; a product the store
// does not sell is not in it), the purchase of a product and the fetch of products registered
// later. The products live as long as the controller: references to them stay valid. Main thread;
// the answers go to the app's store listener (IStoreListener.h) on the main thread.

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vendors/billing/PurchaseFailure.h"
#include "platform/vendors/billing/StoreProduct.h"

namespace Platform::Vendors {

class BillingVendor;

class StoreController {
public:
    using FetchFailure = std::function<void(InitializationFailureReason reason, const std::string& message)>;

    // The product of that id; nullptr when the collection lacks it.
    const StoreProduct* WithID(std::string_view id) const;
    const std::deque<StoreProduct>& All() const { return _products; }

    // Answered once, through the listener: ProcessPurchase or OnPurchaseFailed.
    void InitiatePurchase(std::string_view productId);
    // Adds the products the store sells to the collection, then success; or failure.
    void FetchAdditionalProducts(std::vector<ProductDefinition> products, std::function<void()> success,
                                 FetchFailure failure);

private:
    friend class BillingVendor;
    explicit StoreController(BillingVendor& store) : _store(store) {}
    StoreProduct* Find(std::string_view id);

    BillingVendor& _store;
    std::deque<StoreProduct> _products;
};

// The platform store's own extension of the package.
class PlayStoreExtensions {
public:
    // Delivers every product the account owns again (ProcessPurchase), then the callback with
    // whether anything was restored and the store's reason text.
    void RestoreTransactions(std::function<void(bool success, const std::string& reason)> callback);

private:
    friend class StoreExtensionProvider;
    explicit PlayStoreExtensions(BillingVendor& store) : _store(store) {}
    BillingVendor& _store;
};

class StoreExtensionProvider {
public:
    PlayStoreExtensions& GetPlayStoreExtensions() { return _playStore; }

private:
    friend class BillingVendor;
    explicit StoreExtensionProvider(BillingVendor& store) : _playStore(store) {}
    PlayStoreExtensions _playStore;
};

}  // namespace Platform::Vendors
