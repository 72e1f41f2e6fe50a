/*
 * Turns an inventory change into console text with fmt; the reason is tested first because the
 * format call dereferences the optional.
 */
#include "framework/core/inventory/ConsoleLogger.h"

#include <fmt/format.h>

#include "platform/app/Debug.h"

namespace Velmo::Tamber::Inventory {

void ConsoleLogger::Log(const std::string& id, std::int32_t diff, std::int32_t finalAmount,
                        const std::optional<std::string>& reason) {
    if (!reason) return;
    Platform::Debug::Log(fmt::format("{0} is changed by {1} to {2} because of {3}", id, diff, finalAmount, *reason));
}

}  // namespace Velmo::Tamber::Inventory
