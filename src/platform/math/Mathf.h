#pragma once
// The engine's float constants and comparison.

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {

class Mathf {
public:
    // The smallest positive float.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    // The engine's approximate float equality: within a millionth of the larger magnitude, or
    // within 8 × Epsilon of each other near zero.
    static bool Approximately(float a, float b) {
        return std::abs(b - a) < std::max(0.000001f * std::max(std::abs(a), std::abs(b)), Epsilon * 8);
    }
};

}  // namespace Platform
