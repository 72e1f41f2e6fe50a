#include "sdk/tools/NumberConversion.h"

namespace Velmo::Ostrel::Tools::NumberConversion {

float ToFloat(double value) {
    constexpr double max = std::numeric_limits<float>::max();
    // Halfway between the largest float and the next power of two: from here on the nearest
    // float is the infinity (a tie goes to the even neighbour, which is the infinity too).
    const double roundsToInfinity = max + std::ldexp(1.0, 103);
    if (std::isnan(value) || std::fabs(value) <= max) return static_cast<float>(value);
    if (std::fabs(value) < roundsToInfinity) return value > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
    return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
}

}  // namespace Velmo::Ostrel::Tools::NumberConversion
