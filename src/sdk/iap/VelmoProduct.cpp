/*
 * Builds catalogue products so that each one either is complete or, for a subscription without an
 * expiration action, keeps its default members. The public constructors wrap the action in the
 * variant and delegate to one of two private ones, which do the checks. HasCompletionAction later
 * reads which form the variant holds.
 */
#include "sdk/iap/VelmoProduct.h"

#include "sdk/core/Log.h"

namespace Velmo::Ostrel::IAP {

// The check comes before any assignment, so a refused subscription keeps an empty Id, zero prices
// and no action. Otherwise a price of 4.99 goes into both UsdPrice and Price.
VelmoProduct::VelmoProduct(std::string id, ProductType type, float price, CompletionAction onCompletedBuying,
                           std::nullptr_t) {
    if (type == ProductType::Subscription) {
        Core::Log::Error("IAP", "An expiration event is needed for purchases of subscription type");
        return;
    }
    Id = std::move(id);
    Type = type;
    OnCompletedBuying = std::move(onCompletedBuying);
    UsdPrice = price;
    Price = price;
}

// The unnamed bool only tells this overload apart; its value is never read. The members are
// already set when the warning is logged, so the product stays usable.
VelmoProduct::VelmoProduct(std::string id, ProductType type, float price, CompletionAction onCompletedBuying,
                           std::function<void()> onExpiration, bool)
    : Id(std::move(id)), Type(type), OnCompletedBuying(std::move(onCompletedBuying)),
      OnExpiration(std::move(onExpiration)), UsdPrice(price), Price(price) {
    if (type != ProductType::Subscription)
        Core::Log::Warning("IAP", "An expiration event will not be called for purchases other than of subscription type");
}

// The nullptr picks the private constructor that refuses subscriptions.
VelmoProduct::VelmoProduct(std::string id, ProductType type, float price, SuccessAction onCompletedBuying)
    : VelmoProduct(std::move(id), type, price, CompletionAction(std::move(onCompletedBuying)), nullptr) {}

VelmoProduct::VelmoProduct(std::string id, ProductType type, float price, TransactionAction onCompletedBuying)
    : VelmoProduct(std::move(id), type, price, CompletionAction(std::move(onCompletedBuying)), nullptr) {}

VelmoProduct::VelmoProduct(std::string id, ProductType type, float price, SuccessAction onCompletedBuying,
                           std::function<void()> onExpiration)
    : VelmoProduct(std::move(id), type, price, CompletionAction(std::move(onCompletedBuying)), std::move(onExpiration),
                   true) {}

VelmoProduct::VelmoProduct(std::string id, ProductType type, float price, TransactionAction onCompletedBuying,
                           std::function<void()> onExpiration)
    : VelmoProduct(std::move(id), type, price, CompletionAction(std::move(onCompletedBuying)), std::move(onExpiration),
                   true) {}

// The variant can hold an action type whose std::function is empty, so the function itself is
// tested too: an empty SuccessAction gives false, just as monostate does.
bool VelmoProduct::HasCompletionAction() const {
    if (const auto* success = std::get_if<SuccessAction>(&OnCompletedBuying)) return static_cast<bool>(*success);
    if (const auto* transaction = std::get_if<TransactionAction>(&OnCompletedBuying)) return static_cast<bool>(*transaction);
    return false;
}

}  // namespace Velmo::Ostrel::IAP
