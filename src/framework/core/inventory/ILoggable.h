#pragma once

#include <string>

namespace Velmo::Tamber::Inventory {

// An item whose changes the inventory's logger writes, under this name.
class ILoggable {
public:
    virtual ~ILoggable() = default;
    virtual std::string itemId() const = 0;
};

}  // namespace Velmo::Tamber::Inventory
