#pragma once
// The outcome of a purchase as a product's completion action receives it. IsRestored: the outcome
// did not come from a purchase this run started (a pending store purchase finishing at start, a
// restore).

#include <string>
#include <utility>

#include "sdk/iap/IAPAttemptResult.h"

namespace Velmo::Ostrel::IAP {

struct Transaction {
    std::string ProductId;
    std::string TransactionId;
    std::string Receipt;
    bool IsRestored = false;
    IAPAttemptResult Result = IAPAttemptResult::Unknown;

    Transaction() = default;
    Transaction(std::string productId, std::string transactionId, std::string receipt, bool isRestored,
                IAPAttemptResult result)
        : ProductId(std::move(productId)), TransactionId(std::move(transactionId)), Receipt(std::move(receipt)),
          IsRestored(isRestored), Result(result) {}
    // The short form: no transaction id, no receipt.
    Transaction(std::string productId, bool isRestored, IAPAttemptResult result)
        : ProductId(std::move(productId)), IsRestored(isRestored), Result(result) {}
};

}  // namespace Velmo::Ostrel::IAP
