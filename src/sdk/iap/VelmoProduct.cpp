#include "sdk/iap/VelmoProduct.h"

#include "sdk/core/Log.h"

namespace Velmo::Ostrel::IAP {

VelmoProduct::VelmoProduct(std::string id, ProductType type, float price, std::function<void()> onCompletedBuying) {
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

}  // namespace Velmo::Ostrel::IAP
