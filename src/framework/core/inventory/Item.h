#pragma once
// One kind of inventory item: a class derived from Item (through ConsumableItem or DurableItem),
// with a parameterless constructor, of which an inventory holds one object. Its bounds clamp every
// Add; Reset restores defaultAmount. To be named by type value or by text, an item class is
// registered in the by-name type registry under its full name (Platform::TypeRegistry::Register).

#include <cstdint>
#include <limits>
#include <string>

#include "platform/object/ReflectedObject.h"

namespace Velmo::Tamber::Inventory {

class Item : public Platform::ReflectedObject {
public:
    // The item kind's name in stored keys.
    virtual std::string key() const = 0;
    virtual std::int32_t maxAmount() const { return std::numeric_limits<std::int32_t>::max(); }
    virtual std::int32_t minAmount() const { return 0; }
    // What Reset restores, and above which transfers count.
    virtual std::int32_t defaultAmount() const { return 0; }

    std::int32_t amount = 0;
    // The preferences key, for a persistent inventory.
    std::string finalKey;
};

// An item that is used up.
class ConsumableItem : public Item {};

}  // namespace Velmo::Tamber::Inventory
