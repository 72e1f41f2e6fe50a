#pragma once
// The result of a purchase attempt: Succeeded, or one of the failures.

#include <string>
#include <string_view>

namespace Velmo::Ostrel::IAP {

enum class IAPAttemptResult {
    Succeeded = 1,
    Unknown = -1,
    NotInitialized = -10,
    NotFoundOrNotAvailable = -20,
    Unregistered = -30,
    PurchasingUnavailable = -100,
    ExistingPurchasePending = -101,
    ProductUnavailable = -102,
    SignatureInvalid = -103,
    UserCancelled = -104,
    PaymentDeclined = -105,
    DuplicateTransaction = -106,
};

// The member's name ("UserCancelled"); a value without a member gives its number.
std::string IAPAttemptResultName(IAPAttemptResult result);
// The member of that name, exactly as written; Unknown for a name that is none of them.
IAPAttemptResult ParseIAPAttemptResult(std::string_view name);

}  // namespace Velmo::Ostrel::IAP
