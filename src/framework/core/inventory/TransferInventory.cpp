/*
 * Withdraws each held amount from the source, measures the drop and adds that drop to the
 * destination.
 */
#include "framework/core/inventory/TransferInventory.h"

#include <limits>

namespace Velmo::Tamber::Inventory {

void TransferInventory::To(Inventory& destination, const Reason& reason) {
    for (const auto& [type, entry] : storeItemDict) {
        const std::int32_t held = entry->item->amount;
        Item& from = _source.GetItem(entry->kind);
        const std::int64_t before = from.amount;
        constexpr std::int32_t Lowest = std::numeric_limits<std::int32_t>::min();
        // The lowest value has no positive 32-bit counterpart, so 2147483647 is taken out instead.
        const std::int32_t out = held == Lowest ? std::numeric_limits<std::int32_t>::max() : -held;
        _source.AddInternal(from, type, out, reason);
        // Read after the withdrawal through the same reference: 10 before and 7 now gives 3.
        const auto left = static_cast<std::int32_t>(before - from.amount);
        destination.AddInternal(destination.GetItem(entry->kind), type, left, reason);
    }
}

}  // namespace Velmo::Tamber::Inventory
