/*
 * Scales a tween's timing by a playback speed and keeps its easing.
 */
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"

namespace Kivo::Systems::TweenSystem {

TweenSettings TweenSettings::WithSpeed(float multiplier) const {
    // The negated test also catches NaN. A multiplier of 2 turns duration 1 into 0.5.
    if (!(multiplier > 0) || multiplier == 1) return *this;
    return TweenSettings(Duration_ / multiplier, Ease_, Delay_ / multiplier);
}

}  // namespace Kivo::Systems::TweenSystem
