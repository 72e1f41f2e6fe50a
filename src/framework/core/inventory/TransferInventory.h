#pragma once
// Amounts on their way from one inventory to another (Inventory::Transfer, TransferAll): To moves
// each held amount, in the order the kinds were first held, out of the source and into the
// destination, with the reason, each through the inventories' own Add (their bounds, saving,
// logging, listeners and pairing rules). The destination receives what actually left the source,
// so amounts are never created: a source whose bounds or pairing let less leave gives less. The
// source must outlive the transfer.

#include "framework/core/inventory/TemporaryInventory.h"

namespace Velmo::Tamber::Inventory {

class TransferInventory final : public TemporaryInventory {
public:
    explicit TransferInventory(Inventory& source) : _source(source) {}

    void To(Inventory& destination, const Reason& reason);

private:
    Inventory& _source;
};

}  // namespace Velmo::Tamber::Inventory
