/*
 * An ItemLogger that drops each change, so an inventory can return a logger without producing
 * output.
 */
#pragma once

#include "framework/core/inventory/ItemLogger.h"

namespace Velmo::Tamber::Inventory {

// Writes nothing.
class FirebaseLogger : public ItemLogger {
public:
    void Log(const std::string&, std::int32_t, std::int32_t, const std::optional<std::string>&) override {}
};

}  // namespace Velmo::Tamber::Inventory
