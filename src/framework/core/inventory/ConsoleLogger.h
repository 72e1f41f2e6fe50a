#pragma once

#include "framework/core/inventory/ItemLogger.h"

namespace Velmo::Tamber::Inventory {

// One engine console line per change with a reason: "coins is changed by 5 to 12 because of shop";
// a change without a reason writes nothing.
class ConsoleLogger : public ItemLogger {
public:
    void Log(const std::string& id, std::int32_t diff, std::int32_t finalAmount,
             const std::optional<std::string>& reason) override;
};

}  // namespace Velmo::Tamber::Inventory
