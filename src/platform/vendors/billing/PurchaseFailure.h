#pragma once
// The engine's purchase package's failures: why a store did not initialize, why a purchase failed
// (with the message it gives), and the answer an app gives to a purchase it is handed.

#include <string>

namespace Platform::Vendors {

enum class InitializationFailureReason { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };

enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

struct PurchaseFailureDescription {
    std::string productId;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string message;
};

// Complete: the store finishes the transaction; Pending: it hands the purchase again at the next
// start until the app completes it.
enum class PurchaseProcessingResult { Complete = 0, Pending = 1 };

// The members' names ("UserCancelled").
const char* InitializationFailureReasonName(InitializationFailureReason reason);
const char* PurchaseFailureReasonName(PurchaseFailureReason reason);

}  // namespace Platform::Vendors
