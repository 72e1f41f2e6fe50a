/*
 * Creates scale tweens and starts them by adding them to TweenAdmin. The settings overloads leave
 * the work to ScaleTween's constructors, while the duration overloads build the options here.
 * Without a start scale, the transform's current local scale is used.
 */
#include "kivo/systems/tweensystem/tweens/ScaleTweenExtensions.h"

#include <utility>

#include "kivo/systems/tweensystem/main/TweenAdmin.h"

namespace Kivo::Systems::TweenSystem::Tweens {

Main::TweenHandle ScaleTweenExtensions::TweenScale(TransformRef transform, const Platform::Vector3& endScale,
                                                   const TweenSettings& settings, AxisMask axisMask,
                                                   std::source_location caller) {
    // Moving is fine although the start is still to be read: the constructor reads it from its own
    // target parameter.
    ScaleTween tween(std::move(transform), endScale, settings, axisMask, caller);
    return Main::TweenAdmin::AddTween(tween);
}

Main::TweenHandle ScaleTweenExtensions::TweenScale(TransformRef transform, const Platform::Vector3& startScale,
                                                   const Platform::Vector3& endScale, const TweenSettings& settings,
                                                   AxisMask axisMask, std::source_location caller) {
    ScaleTween tween(std::move(transform), startScale, endScale, settings, axisMask, caller);
    return Main::TweenAdmin::AddTween(tween);
}

Main::TweenHandle ScaleTweenExtensions::TweenScale(TransformRef transform, const Platform::Vector3& endScale,
                                                   float duration, Core::Types::AnimationCurveWrapper ease, float delay,
                                                   AxisMask axisMask, std::source_location caller) {
    // Taken before transform is moved in the next call, and copied, so later scaling does not
    // shift the start.
    const Platform::Vector3 startScale = ScaleTween::LocalGetter(*transform);
    // The extra Vector3 selects the overload below, which does the building, so this one does not
    // call itself.
    return TweenScale(std::move(transform), startScale, endScale, duration, std::move(ease), delay, axisMask, caller);
}

Main::TweenHandle ScaleTweenExtensions::TweenScale(TransformRef transform, const Platform::Vector3& startScale,
                                                   const Platform::Vector3& endScale, float duration,
                                                   Core::Types::AnimationCurveWrapper ease, float delay,
                                                   AxisMask axisMask, std::source_location caller) {
    // ScaleTween has no constructor for loose timing values, so they are wrapped in Options first.
    ScaleTween tween(ScaleTween::Options(std::move(transform), duration, std::move(ease), delay), startScale, endScale,
                     axisMask, caller);
    return Main::TweenAdmin::AddTween(tween);
}

}  // namespace Kivo::Systems::TweenSystem::Tweens
