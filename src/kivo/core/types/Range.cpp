#include "kivo/core/types/Range.h"

#include "platform/math/Random.h"

namespace Kivo::Core::Types {

// Both ends included, from the engine's shared generator.
float Range::RandomValue() const { return Platform::Random::Range(Min_, Max_); }

}  // namespace Kivo::Core::Types
