/*
 * Formats both components with two decimals: (1, -2.5) gives "(1.00, -2.50)".
 */
#include "platform/math/Vector2.h"

#include <fmt/format.h>

namespace Platform {

std::string Vector2::ToString() const { return fmt::format("({0:.2f}, {1:.2f})", x, y); }

}  // namespace Platform
