#pragma once
// What one change of a level patch does. Stored as a 32-bit integer.

#include <cstdint>

namespace ZuvodoRazidav::InGame::Data {

enum class ModificationType : std::int32_t { Add = 0, Remove = 1, Modify = 2 };

}  // namespace ZuvodoRazidav::InGame::Data
