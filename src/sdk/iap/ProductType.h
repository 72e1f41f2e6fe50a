#pragma once
// The store's kind of a product.

namespace Velmo::Ostrel::IAP {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

}  // namespace Velmo::Ostrel::IAP
