#include "kivo/core/types/Range.h"

#include <cmath>

#include "platform/math/Random.h"

namespace Kivo::Core::Types {

namespace {

// Fractions in steps of 2^-24, as fine as a float between 0 and 1 gets; drawn from the integer
// range with one step past the end, so that 1 itself can come up.
constexpr int FractionSteps = 1 << 24;

}  // namespace

float Range::RandomValue() const {
    float fraction = static_cast<float>(Platform::Random::Range(0, FractionSteps + 1)) / FractionSteps;
    // lerp is exact at both ends and stays between them.
    return std::lerp(Min_, Max_, fraction);
}

}  // namespace Kivo::Core::Types
