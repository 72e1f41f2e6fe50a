#pragma once
// The axes a position or scale tween acts on: bit 0 selects x, bit 1 y, bit 2 z. Axes left out
// keep whatever the transform holds in each frame.

#include <cstdint>

namespace Kivo::Systems::TweenSystem::Tweens {

enum class AxisMask : std::uint8_t {
    X = 1,
    Y = 2,
    Z = 4,
    XY = 3,
    XZ = 5,
    YZ = 6,
    XYZ = 7,
};

class AxisMaskExtensions {
public:
    // The mask's byte value, unchanged.
    static constexpr std::uint8_t BitMask(AxisMask mask) { return static_cast<std::uint8_t>(mask); }
};

}  // namespace Kivo::Systems::TweenSystem::Tweens
