#pragma once
// A particle setting that may vary (a lifetime, say), in one of the four curve modes. Curves are
// read at the normalised time of the system's cycle and scaled by curveMultiplier; the two-value
// modes blend between their minimum and maximum by a factor the caller draws at random.

#include <utility>

#include "platform/math/AnimationCurve.h"
#include "platform/render/ParticleSystemCurveMode.h"

namespace Platform {

struct MinMaxCurve {
    MinMaxCurve() = default;
    // Constant.
    MinMaxCurve(float value) : constant(value) {}
    // Two constants.
    MinMaxCurve(float min, float max) : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constantMax(max) {}
    // One curve.
    MinMaxCurve(float multiplier, AnimationCurve curve)
        : mode(ParticleSystemCurveMode::Curve), curveMultiplier(multiplier), curveMax(std::move(curve)) {}
    // Two curves.
    MinMaxCurve(float multiplier, AnimationCurve min, AnimationCurve max)
        : mode(ParticleSystemCurveMode::TwoCurves),
          curveMultiplier(multiplier),
          curveMin(std::move(min)),
          curveMax(std::move(max)) {}

    // The value at normalised time (curves) with lerpFactor 0..1 between minimum and maximum (the
    // two-value modes). A mode outside the four gives 0.
    float Evaluate(float time, float lerpFactor) const;

    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constant = 0;
    float constantMin = 0;
    float constantMax = 0;
    float curveMultiplier = 1;
    AnimationCurve curveMin;
    AnimationCurve curveMax;
};

}  // namespace Platform
