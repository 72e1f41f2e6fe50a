#pragma once
// An inventory whose amounts are kept in the engine's preferences store, one text value per item
// under KeyPrefix + "." + the item's key: the amount in at least ten digits with leading zeros
// ("0000000042"; a negative amount has its minus sign before the ten digits), written after every
// change and read when the item is first used ("0" when the key is missing). A stored value that
// is not a whole number fails that first use with FormatException (OverflowException beyond the
// 32-bit range), and the item is not entered.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/inventory/Inventory.h"

namespace Velmo::Tamber::Inventory {

class PersistentInventory : public Inventory {
public:
    // The stored text of an amount, and back.
    static std::string FormatAmount(std::int32_t amount);
    static std::int32_t ParseAmount(std::string_view text);

protected:
    virtual std::string KeyPrefix() const = 0;
    // The item's key without any suffix of its kind.
    std::string PersistentKey(const Item& item) const { return KeyPrefix() + "." + item.key(); }

    void PostCreateItem(Item& item) override;
    void PostAddToItem(Item& item) override;
};

}  // namespace Velmo::Tamber::Inventory
