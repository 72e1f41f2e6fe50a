/*
 * Turns purchase results into their member names and back, with parsing built on the naming
 * function so that both directions share one set of spellings.
 */
#include "sdk/iap/IAPAttemptResult.h"

namespace Velmo::Ostrel::IAP {

std::string IAPAttemptResultName(IAPAttemptResult result) {
    using enum IAPAttemptResult;
    switch (result) {
        case Succeeded: return "Succeeded";
        case Unknown: return "Unknown";
        case NotInitialized: return "NotInitialized";
        case NotFoundOrNotAvailable: return "NotFoundOrNotAvailable";
        case Unregistered: return "Unregistered";
        case PurchasingUnavailable: return "PurchasingUnavailable";
        case ExistingPurchasePending: return "ExistingPurchasePending";
        case ProductUnavailable: return "ProductUnavailable";
        case SignatureInvalid: return "SignatureInvalid";
        case UserCancelled: return "UserCancelled";
        case PaymentDeclined: return "PaymentDeclined";
        case DuplicateTransaction: return "DuplicateTransaction";
    }
    // Reached only by a value cast from a number without a member: 7 gives "7".
    return std::to_string(static_cast<int>(result));
}

IAPAttemptResult ParseIAPAttemptResult(std::string_view name) {
    using enum IAPAttemptResult;
    // A member left out of this list would still have a name but would parse as Unknown.
    for (IAPAttemptResult result : {Succeeded, Unknown, NotInitialized, NotFoundOrNotAvailable, Unregistered,
                                    PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid,
                                    UserCancelled, PaymentDeclined, DuplicateTransaction})
        if (IAPAttemptResultName(result) == name) return result;
    // Matching is by exact text, so "usercancelled" ends here, and so does "-104", although
    // UserCancelled has that number.
    return Unknown;
}

}  // namespace Velmo::Ostrel::IAP
