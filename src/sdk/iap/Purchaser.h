#pragma once
// The one entry to in-app purchases: the game registers its catalogue once, asks for prices,
// starts purchases and restores only through here.
//
// Built so far: the calls the game makes, over the platform's store billing SDK as the one store
// back-end; the choice among back-ends by store and region and the purchase records come with the
// purchase controller. A product's completion action runs each time a purchase or a restore of it
// completes successfully, before the purchase's own result callback. Initialize listeners run
// through the SDK's safe invoke once the store is ready; one added after that is not run for it.
// Main thread; callbacks come on the main thread.

#include <functional>
#include <string>
#include <vector>

#include "sdk/core/tools/internal/ListenerList.h"
#include "sdk/iap/IAPAttemptResult.h"
#include "sdk/iap/RestorePurchasesResult.h"
#include "sdk/iap/VelmoProduct.h"

namespace Velmo::Ostrel::IAP {

class Purchaser {
public:
    using InitializeListener = Tools::Internal::Listener<>;

    Purchaser() = delete;

    static bool Initialized() { return _initialized; }

    // Registers the catalogue with the store (a product without an id is left out) and starts it.
    static void Init(std::vector<VelmoProduct> products);
    // extraCallback may be empty.
    static void BuyProduct(const std::string& productId, std::function<void(IAPAttemptResult)> extraCallback);
    // callback may be empty.
    static void RestorePurchases(std::function<void(RestorePurchasesResult)> callback);
    // The store's localised price text; "Not Available" until the store knows the product.
    static std::string GetProductPriceString(const std::string& productId);
    // Whether a subscription of the player runs; none is recorded before the purchase controller
    // keeps subscriptions, so false.
    static bool IsSubscribed() { return false; }

    static void AddInitializeListener(const InitializeListener& listener);
    static void RemoveInitializeListener(const InitializeListener& listener);

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();
private:
    static void OnStoreInitialized();
    static void OnCompleted(const std::string& productId);

    static inline std::vector<VelmoProduct> _products;
    static inline Tools::Internal::ListenerList<> _onInitializedEvent;
    static inline bool _initialized = false;
};

}  // namespace Velmo::Ostrel::IAP
