#pragma once
// Either a designer-drawn curve or one of the easing kinds, evaluated for a progress t. Copies
// share the curve.

#include <memory>

#include "kivo/core/types/easing/Ease.h"
#include "platform/math/AnimationCurve.h"

namespace Kivo::Core::Types {

class AnimationCurveWrapper {
public:
    // Linear easing, no custom curve.
    AnimationCurveWrapper() = default;
    // A custom curve; an empty pointer is invalid data (Evaluate throws).
    AnimationCurveWrapper(std::shared_ptr<const Platform::AnimationCurve> curve)
        : UseCustomCurve_(true), Curve_(std::move(curve)) {}
    AnimationCurveWrapper(Vendor::Ease easing) : Easing_(easing) {}

    static AnimationCurveWrapper Default() { return AnimationCurveWrapper(); }
    // Evaluates to 0 everywhere, so a setting holding it contributes nothing.
    static AnimationCurveWrapper None() { return AnimationCurveWrapper(Vendor::Ease::Default); }

    // Throws NullReferenceException when a custom curve is asked for and none is set.
    float Evaluate(float t) const;

private:
    bool UseCustomCurve_ = false;
    std::shared_ptr<const Platform::AnimationCurve> Curve_;
    Vendor::Ease Easing_ = Vendor::Ease::Linear;
};

}  // namespace Kivo::Core::Types
