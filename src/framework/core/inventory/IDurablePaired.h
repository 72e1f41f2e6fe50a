#pragma once

#include "framework/core/inventory/ItemKind.h"

namespace Velmo::Tamber::Inventory {

// An item that a running durable item stands in for: while the durable one runs, this one counts
// as present and is not used up (DurablePersistentInventory).
class IDurablePaired {
public:
    virtual ~IDurablePaired() = default;
    // A DurableItem kind.
    virtual ItemKind durableItemPair() const = 0;
};

}  // namespace Velmo::Tamber::Inventory
