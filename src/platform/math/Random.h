#pragma once
// The engine's shared random generator. Every user draws from the same sequence, so one draw
// advances it for all. Safe to call from any thread.

#include <cstdint>

#include "platform/math/Vector2.h"

namespace Platform {

class Random {
public:
    // Restarts the sequence from seed, so a test can replay it.
    static void InitState(std::uint32_t seed);
    // A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A uniform float between the two bounds, both of them possible, in steps of 2^-24 of the
    // range. The bounds may come in either order.
    static float Range(float minInclusive, float maxInclusive);
    // A uniform point inside the circle of radius 1 around the origin, its edge included.
    static Vector2 InsideUnitCircle();
};

}  // namespace Platform
