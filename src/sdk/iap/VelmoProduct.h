#pragma once
// One product of the catalogue the game registers. Built so far: the form with a completion action
// that takes no arguments, called each time a purchase or a restore of the product completes
// successfully. A subscription needs an expiration action, which this form has not: such a product
// is made unusable (no id, no action) with an error line under "IAP".

#include <functional>
#include <string>

#include "sdk/iap/ProductType.h"

namespace Velmo::Ostrel::IAP {

struct VelmoProduct {
    std::string Id;
    ProductType Type = ProductType::Consumable;
    std::function<void()> OnCompletedBuying;
    // In US dollars, as the game gives it.
    float UsdPrice = 0;
    // The local price; the US price until a store gives its own.
    float Price = 0;

    VelmoProduct() = default;
    VelmoProduct(std::string id, ProductType type, float price, std::function<void()> onCompletedBuying);
};

}  // namespace Velmo::Ostrel::IAP
