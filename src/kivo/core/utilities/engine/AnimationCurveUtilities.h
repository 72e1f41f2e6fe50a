#pragma once

#include "platform/math/AnimationCurve.h"

namespace Kivo::Core::Utilities::Engine {

class AnimationCurveUtilities {
public:
    // A new curve with every key's value and tangents times scale; times, weights and modes are
    // kept. A missing source gives an empty curve.
    static Platform::AnimationCurve ScaleCurve(const Platform::AnimationCurve* sourceCurve, float scale);
};

}  // namespace Kivo::Core::Utilities::Engine
