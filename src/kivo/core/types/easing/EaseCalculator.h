#pragma once
// Robert Penner's easing equations with start 0, change 1 and duration 1: t is normalised time
// and the result the eased progress. t is not clamped; outside 0..1 the same formulas apply.
// Single-precision throughout.

#include "kivo/core/types/easing/Ease.h"

namespace Kivo::Core::Vendor {

class EaseCalculator {
public:
    // A value outside the enumeration fails a non-fatal assertion and is eased as Linear.
    static float Calculate(Ease ease, float t);

private:
    // The published four-argument forms (time, start, change, duration).
    static float BounceOut(float time, float start, float change, float duration);
    static float BounceIn(float time, float start, float change, float duration);
};

}  // namespace Kivo::Core::Vendor
