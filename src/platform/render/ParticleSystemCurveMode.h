#pragma once
// How a particle setting that may vary is given: one value, a curve over the system's cycle, a
// random blend between two curves, or a random value between two constants.

namespace Platform {

enum class ParticleSystemCurveMode { Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3 };

}  // namespace Platform
