#pragma once
// One channel's timeline for the multi-property tween: a keyframed curve over the tween's
// normalised time (t in 0..1; before the first and after the last key the curve holds that key's
// value). Copies share the curve.

#include <memory>
#include <utility>

#include "platform/math/AnimationCurve.h"
#include "platform/object/Exceptions.h"

namespace Kivo::Systems::TweenSystem::Tweens::Custom {

struct ValueCurve {
    // No curve: an enabled channel without one fails when it is evaluated.
    ValueCurve() = default;
    ValueCurve(std::shared_ptr<const Platform::AnimationCurve> curve) : Curve(std::move(curve)) {}

    // Throws NullReferenceException when no curve is set.
    float Evaluate(float t) const {
        if (!Curve) throw Platform::NullReferenceException("The ValueCurve has no curve.");
        return Curve->Evaluate(t);
    }

    std::shared_ptr<const Platform::AnimationCurve> Curve;
};

}  // namespace Kivo::Systems::TweenSystem::Tweens::Custom
