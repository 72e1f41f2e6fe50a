#pragma once

#include <cstdint>

namespace Velmo::Tamber::Admin {

// The pinned strip's slots; None asks for the first free one.
enum class AdminPinPosition : std::int32_t { Left = 0, Middle = 1, Right = 2, None = 3 };

}  // namespace Velmo::Tamber::Admin
