#pragma once

#include "framework/core/inventory/Inventory.h"

namespace Velmo::Tamber::Inventory {

// An inventory whose amounts live in memory only.
class TemporaryInventory : public Inventory {
protected:
    void PostAddToItem(Item&) override {}
    void PostCreateItem(Item&) override {}
};

}  // namespace Velmo::Tamber::Inventory
