#pragma once
// One sellable item of the catalogue: its store id and kind, the placeholder price shown until the
// store's is known, what it unlocks and the rewards it grants.
//
// JSON: {"Name", "ShopProductID", "Type" (number or name), "Price", "Contents": [{"$type": ...}],
// "Rewards": [{"Type", "Skill", "Value"}]}; a null content stands for a missing one.

#include <memory>
#include <string>
#include <vector>

#include "game/iap/ProductContentBase.h"
#include "game/meta/Reward.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"
#include "sdk/iap/ProductType.h"

namespace ZuvodoRazidav::IAP {

struct Product {
    std::string Name;
    std::string ShopProductID;
    Velmo::Ostrel::IAP::ProductType Type = Velmo::Ostrel::IAP::ProductType::Consumable;
    float Price = 0;
    std::vector<std::shared_ptr<ProductContentBase>> Contents;
    std::vector<Meta::Reward> Rewards;

    // The price with two decimals in the invariant culture and " $": "4.99 $".
    std::string PlaceholderPrice() const;
    // Applies each content in order; a missing one fails a non-fatal assertion and is skipped.
    void ApplyContents() const;
};
KIVO_READABLE_RECORD(Product, Name, ShopProductID, Type, Price, Contents, Rewards)

}  // namespace ZuvodoRazidav::IAP

namespace Velmo::Ostrel::IAP {
KIVO_ENUM_NAMES(ProductType, {ProductType::Consumable, "Consumable"}, {ProductType::NonConsumable, "NonConsumable"},
                {ProductType::Subscription, "Subscription"})
}
