/*
 * Each builder comes in two forms, with the timing as TweenSettings or as separate duration, ease
 * and delay. The mask and the choice of space are passed through to the tween, as is the caller's
 * location.
 */
#pragma once
// Builders that make a position tween and start it at once. Without a start position the tween
// starts from the transform's current local (or world) position, read during the call; a missing
// or destroyed transform then throws.

#include <source_location>

#include "kivo/core/types/AnimationCurveWrapper.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/PositionTween.h"

namespace Kivo::Systems::TweenSystem::Tweens {

// Despite the class name, world positions work too: isLocal = false selects them. Start and end
// must both be given in the chosen space, since nothing here converts between the two.
class LocalPositionTweenExtensions {
public:
    using TransformRef = PositionTween::TransformRef;

    // To reach isLocal the mask must be written out, as in (transform, end, settings,
    // AxisMask::XYZ, false).
    static Main::TweenHandle TweenPosition(TransformRef transform, const Platform::Vector3& endPosition,
                                           const TweenSettings& settings, AxisMask axisMask = AxisMask::XYZ,
                                           bool isLocal = true,
                                           std::source_location caller = std::source_location::current());
    // With AxisMask::XZ (1 + 4 = 5) the y values of both positions have no effect on the
    // transform.
    static Main::TweenHandle TweenPosition(TransformRef transform, const Platform::Vector3& startPosition,
                                           const Platform::Vector3& endPosition, const TweenSettings& settings,
                                           AxisMask axisMask = AxisMask::XYZ, bool isLocal = true,
                                           std::source_location caller = std::source_location::current());
    // The start position is read before the tween is built, as in the settings form.
    static Main::TweenHandle TweenPosition(TransformRef transform, const Platform::Vector3& endPosition, float duration,
                                           Core::Types::AnimationCurveWrapper ease, float delay = 0,
                                           AxisMask axisMask = AxisMask::XYZ, bool isLocal = true,
                                           std::source_location caller = std::source_location::current());
    // The given start replaces the transform's own position as the starting point, so a transform
    // elsewhere jumps there.
    static Main::TweenHandle TweenPosition(TransformRef transform, const Platform::Vector3& startPosition,
                                           const Platform::Vector3& endPosition, float duration,
                                           Core::Types::AnimationCurveWrapper ease, float delay = 0,
                                           AxisMask axisMask = AxisMask::XYZ, bool isLocal = true,
                                           std::source_location caller = std::source_location::current());
};

}  // namespace Kivo::Systems::TweenSystem::Tweens
