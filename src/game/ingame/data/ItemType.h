#pragma once
// How a level item behaves. Stored as a 32-bit integer.

#include <cstdint>

namespace ZuvodoRazidav::InGame::Data {

enum class ItemType : std::int32_t {
    // Must be found; tappable; counted in the item bar unless it has a custom collect key.
    Collectible = 0,
    // Decoration on the foreground layer; not tappable.
    Visual = 1,
    // Treated exactly like Visual.
    Extra = 2,
    // Tappable, not counted; its tap runs a custom collect behaviour.
    Custom = 3,
};

}  // namespace ZuvodoRazidav::InGame::Data
