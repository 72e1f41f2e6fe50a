#pragma once
// The currencies of the game's currency-change events.

#include <cstdint>

namespace ZuvodoRazidav::Analytics {

enum class CurrencyType : std::int32_t { Invalid = 0, Hint = 1, Coin = 2, Compass = 3 };

}  // namespace ZuvodoRazidav::Analytics
