#pragma once
// What an app hands the engine's purchase package at initialization: the store's answers, each on
// the main thread. OnInitialized comes once the store knows the products, or one of the two
// OnInitializeFailed (the package calls the one with a message); ProcessPurchase hands each bought
// product, and each one the store delivers again (an owned product at start or at a restore, a
// purchase left pending); OnPurchaseFailed ends a purchase that did not go through (the package
// calls the one with a failure description).

#include <string>

#include "platform/vendors/billing/PurchaseFailure.h"
#include "platform/vendors/billing/StoreProduct.h"

namespace Platform::Vendors {

class StoreController;
class StoreExtensionProvider;

class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized(StoreController& controller, StoreExtensionProvider& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, const PurchaseFailureDescription& failure) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

}  // namespace Platform::Vendors
