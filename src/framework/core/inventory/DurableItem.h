#pragma once
// A timed grant: what is added to it is minutes of running time, and it runs while its expiry lies
// in the future. The expiry is an instant on the wall clock, kept in UTC.

#include "framework/core/inventory/Item.h"
#include "platform/lang/DateTime.h"

namespace Velmo::Tamber::Inventory {

class DurableItem : public Item {
public:
    bool IsRunning() const { return expirationDate > Platform::DateTime::UtcNow(); }

    // The earliest date until set: expired.
    Platform::DateTime expirationDate = Platform::DateTime(0, Platform::DateTimeKind::Utc);
};

}  // namespace Velmo::Tamber::Inventory
