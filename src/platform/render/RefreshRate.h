#pragma once
// A display's refresh rate as a ratio (60000 / 1001 for 59.94 Hz).

#include <cstdint>

namespace Platform {

struct RefreshRate {
    std::uint32_t numerator = 60;
    std::uint32_t denominator = 1;

    double Value() const { return denominator == 0 ? 0.0 : static_cast<double>(numerator) / denominator; }
};

}  // namespace Platform
