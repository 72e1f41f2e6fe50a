#pragma once
// A persistent inventory with durable items and pairing.
//
//   a durable item   keeps its expiry under its persistent key + ".Expr", as the signed decimal
//                    text of the 64-bit binary date form of the local time (DateTime::ToBinary; "0"
//                    or missing: the earliest date, expired); its amount is not stored. On its
//                    first use a value under the older key (the persistent key alone) is taken
//                    once as whole minutes from now, written under the new key and deleted. What is
//                    added to it is minutes: an expired grant starts again from now, a running one
//                    is extended, and the amount is set back to 0 (so the logger and the listeners
//                    see 0)
//   a paired item    (IDurablePaired) while its durable item runs: a negative Add changes nothing
//                    (no log, no listener) and Has is true even at amount 0; ForceAdd still applies
//
// Expiries are compared as UTC instants, so a daylight-saving change of the local clock moves no
// grant. A paired kind that is no durable item is refused with InvalidCastException when the
// pairing is read.

#include "framework/core/inventory/DurableItem.h"
#include "framework/core/inventory/PersistentInventory.h"

namespace Velmo::Tamber::Inventory {

class DurablePersistentInventory : public PersistentInventory {
public:
    static constexpr const char* EXPIRY_SUFFIX = ".Expr";

protected:
    void AddInternal(Item& item, const Platform::TypeId& type, std::int32_t diff, const Reason& reason) override;
    void PostAddToItem(Item& item) override;
    bool HasInternal(Item& item) override;
    void PostCreateItem(Item& item) override;

private:
    // The running state of the item's paired durable item; false for an item without a pair.
    bool PairIsRunning(Item& item);
    static void WriteExpiry(const DurableItem& item);
};

}  // namespace Velmo::Tamber::Inventory
