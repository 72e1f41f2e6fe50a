#pragma once
// One product of the catalogue the game registers: its store id, type, prices and completion
// action. The action takes one of two forms: without arguments, called only for a successful
// purchase, or taking the Transaction, called for every outcome. A subscription needs an expiration
// action: the constructors without one make an unusable product (no id, no action) with an error
// line under "IAP"; those with one warn when the product is no subscription, which never expires.

#include <functional>
#include <string>
#include <variant>

#include "sdk/iap/ProductType.h"
#include "sdk/iap/Transaction.h"

namespace Velmo::Ostrel::IAP {

struct VelmoProduct {
    using SuccessAction = std::function<void()>;
    using TransactionAction = std::function<void(const Transaction&)>;
    using CompletionAction = std::variant<std::monostate, SuccessAction, TransactionAction>;

    std::string Id;
    ProductType Type = ProductType::Consumable;
    CompletionAction OnCompletedBuying;
    std::function<void()> OnExpiration;
    // In US dollars, as the game gives it; what revenue counts.
    float UsdPrice = 0;
    // The local price; the US price until a store back-end puts the store's in its place.
    float Price = 0;

    VelmoProduct() = default;
    VelmoProduct(std::string id, ProductType type, float price, SuccessAction onCompletedBuying);
    VelmoProduct(std::string id, ProductType type, float price, TransactionAction onCompletedBuying);
    VelmoProduct(std::string id, ProductType type, float price, SuccessAction onCompletedBuying,
                 std::function<void()> onExpiration);
    VelmoProduct(std::string id, ProductType type, float price, TransactionAction onCompletedBuying,
                 std::function<void()> onExpiration);

    bool HasCompletionAction() const;

private:
    // Without an expiration action.
    VelmoProduct(std::string id, ProductType type, float price, CompletionAction onCompletedBuying, std::nullptr_t);
    // With one.
    VelmoProduct(std::string id, ProductType type, float price, CompletionAction onCompletedBuying,
                 std::function<void()> onExpiration, bool);
};

}  // namespace Velmo::Ostrel::IAP
