/*
 * Builds position tweens and passes them to TweenAdmin, returning its handle. The settings
 * overloads leave the work to the matching PositionTween constructors, while the overloads with
 * separate timing values build the tween's options directly. Of those, the one without a start
 * position reads it first and then calls the one that takes it. The caller's location is handed on
 * throughout, so that the tween records the outer call.
 */
#include "kivo/systems/tweensystem/tweens/LocalPositionTweenExtensions.h"

#include <utility>

#include "kivo/systems/tweensystem/main/TweenAdmin.h"

namespace Kivo::Systems::TweenSystem::Tweens {

Main::TweenHandle LocalPositionTweenExtensions::TweenPosition(TransformRef transform,
                                                              const Platform::Vector3& endPosition,
                                                              const TweenSettings& settings, AxisMask axisMask,
                                                              bool isLocal, std::source_location caller) {
    // The constructor reads the start position, so it is fixed now; movement of the transform
    // during the delay does not change it.
    PositionTween tween(std::move(transform), endPosition, settings, axisMask, isLocal, caller);
    return Main::TweenAdmin::AddTween(tween);
}

Main::TweenHandle LocalPositionTweenExtensions::TweenPosition(TransformRef transform,
                                                              const Platform::Vector3& startPosition,
                                                              const Platform::Vector3& endPosition,
                                                              const TweenSettings& settings, AxisMask axisMask,
                                                              bool isLocal, std::source_location caller) {
    PositionTween tween(std::move(transform), startPosition, endPosition, settings, axisMask, isLocal, caller);
    return Main::TweenAdmin::AddTween(tween);
}

Main::TweenHandle LocalPositionTweenExtensions::TweenPosition(TransformRef transform,
                                                              const Platform::Vector3& endPosition, float duration,
                                                              Core::Types::AnimationCurveWrapper ease, float delay,
                                                              AxisMask axisMask, bool isLocal,
                                                              std::source_location caller) {
    // Read in its own statement because the next one moves the transform away. Inside that call
    // the order of the arguments is not fixed, so the read could meet a reference already moved
    // from. The getter must match isLocal: under an unrotated, unscaled parent at (10, 0, 0), a
    // child at local (1, 0, 0) starts from x = 1 locally but from x = 11 in the world.
    const Platform::Vector3 startPosition = PositionTween::GetActions(isLocal).first(*transform);
    return TweenPosition(std::move(transform), startPosition, endPosition, duration, std::move(ease), delay, axisMask,
                         isLocal, caller);
}

Main::TweenHandle LocalPositionTweenExtensions::TweenPosition(TransformRef transform,
                                                              const Platform::Vector3& startPosition,
                                                              const Platform::Vector3& endPosition, float duration,
                                                              Core::Types::AnimationCurveWrapper ease, float delay,
                                                              AxisMask axisMask, bool isLocal,
                                                              std::source_location caller) {
    // Transform, duration, ease and delay go straight into the options; no TweenSettings is made.
    PositionTween tween(PositionTween::Options(std::move(transform), duration, std::move(ease), delay), startPosition,
                        endPosition, axisMask, isLocal, caller);
    return Main::TweenAdmin::AddTween(tween);
}

}  // namespace Kivo::Systems::TweenSystem::Tweens
