/*
 * Turns a particle setting into one number by switching on its mode and reading just the fields
 * that mode uses.
 */
#include "platform/render/MinMaxCurve.h"

namespace Platform {

float MinMaxCurve::Evaluate(float time, float lerpFactor) const {
    auto lerp = [lerpFactor](float a, float b) { return a + (b - a) * lerpFactor; };
    switch (mode) {
        case ParticleSystemCurveMode::Constant:
            return constant;
        case ParticleSystemCurveMode::Curve:
            return curveMax.Evaluate(time) * curveMultiplier;
        case ParticleSystemCurveMode::TwoCurves:
            // The blend comes before the multiplier: 2 and 4 at factor 0.25 give 2.5, and a
            // multiplier of 10 makes it 25.
            return lerp(curveMin.Evaluate(time), curveMax.Evaluate(time)) * curveMultiplier;
        case ParticleSystemCurveMode::TwoConstants:
            return lerp(constantMin, constantMax);
    }
    return 0;
}

}  // namespace Platform
