#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Velmo::Tamber::Inventory {

// Writes an item's change: its id, the diff asked for, the amount it then has and why (none: no
// reason given).
class ItemLogger {
public:
    virtual ~ItemLogger() = default;
    virtual void Log(const std::string& id, std::int32_t diff, std::int32_t finalAmount,
                     const std::optional<std::string>& reason) = 0;
};

}  // namespace Velmo::Tamber::Inventory
