#include "platform/vendors/billing/PurchaseFailure.h"

#include "platform/vendors/billing/StoreProduct.h"

namespace Platform::Vendors {

const char* ProductTypeName(ProductType type) {
    switch (type) {
        case ProductType::Consumable: return "consumable";
        case ProductType::NonConsumable: return "non-consumable";
        case ProductType::Subscription: return "subscription";
    }
    return "unknown";
}

const char* InitializationFailureReasonName(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "Unknown";
}

const char* PurchaseFailureReasonName(PurchaseFailureReason reason) {
    using enum PurchaseFailureReason;
    switch (reason) {
        case PurchasingUnavailable: return "PurchasingUnavailable";
        case ExistingPurchasePending: return "ExistingPurchasePending";
        case ProductUnavailable: return "ProductUnavailable";
        case SignatureInvalid: return "SignatureInvalid";
        case UserCancelled: return "UserCancelled";
        case PaymentDeclined: return "PaymentDeclined";
        case DuplicateTransaction: return "DuplicateTransaction";
        case Unknown: return "Unknown";
    }
    return "Unknown";
}

}  // namespace Platform::Vendors
