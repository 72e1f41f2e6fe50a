/*
 * Turns a distance and a speed into tween timing; both entry points end in WithFloor, which
 * carries ease and delay over.
 */
#include "kivo/systems/tweensystem/helpers/TweenSettingsSpeed.h"

#include <cmath>

namespace Kivo::Systems::TweenSystem {

TweenSettings TweenSettingsSpeed::Resolve(float from, float to, float minDuration) const {
    return ResolveDiff(std::fabs(to - from), minDuration);
}

TweenSettings TweenSettingsSpeed::ResolveDiff(float amount, float minDuration) const {
    float duration = Speed_ == 0 ? 0.0f : amount / Speed_;
    return WithFloor(duration, minDuration);
}

TweenSettings TweenSettingsSpeed::WithFloor(float duration, float minDuration) const {
    // At speed 4, going from 0 to 2 takes 0.5 seconds; a minimum of 1 raises that to 1, and the
    // default of -1 leaves it.
    if (minDuration > 0 && duration < minDuration) duration = minDuration;
    return TweenSettings(duration, Ease_, Delay_);
}

}  // namespace Kivo::Systems::TweenSystem
