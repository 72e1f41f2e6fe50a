#pragma once
// Timing given as a speed instead of a duration, turned into TweenSettings for a concrete
// distance. Immutable.

#include "kivo/core/types/AnimationCurveWrapper.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"

namespace Kivo::Systems::TweenSystem {

class TweenSettingsSpeed {
public:
    TweenSettingsSpeed() = default;
    // speed: distance units per second.
    TweenSettingsSpeed(float speed, Core::Types::AnimationCurveWrapper ease, float delay = 0)
        : Speed_(speed), Ease_(std::move(ease)), Delay_(delay) {}

    // Speed 1, linear, no delay.
    static TweenSettingsSpeed Default() { return TweenSettingsSpeed(1, Core::Vendor::Ease::Linear); }

    const Core::Types::AnimationCurveWrapper& Ease() const { return Ease_; }

    // Moving between two values: |to - from| / speed seconds, raised to minDuration when that is
    // positive and larger. A speed of 0 gives 0 seconds before the floor rather than infinity.
    TweenSettings Resolve(float from, float to, float minDuration = -1) const;
    // Moving by an amount: amount / speed seconds (a negative amount gives a negative duration
    // unless the floor applies), with the same floor.
    TweenSettings ResolveDiff(float amount, float minDuration = -1) const;

private:
    TweenSettings WithFloor(float duration, float minDuration) const;

    float Speed_ = 1;
    Core::Types::AnimationCurveWrapper Ease_;
    float Delay_ = 0;
};

}  // namespace Kivo::Systems::TweenSystem
