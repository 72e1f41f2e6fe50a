/*
 * Builds scale tweens through a chain of constructors: the end-only form reads the start scale,
 * the next packs target and settings into Options, and the last sets up the delegate.
 */
#include "kivo/systems/tweensystem/tweens/ScaleTween.h"

#include <utility>

namespace Kivo::Systems::TweenSystem::Tweens {

// target is copied, not moved, because the same argument list also dereferences it and the
// evaluation order is not fixed.
ScaleTween::ScaleTween(TransformRef target, const Platform::Vector3& endScale, const TweenSettings& settings,
                       AxisMask axisMask, std::source_location caller)
    : ScaleTween(target, LocalGetter(*target), endScale, settings, axisMask, caller) {}

ScaleTween::ScaleTween(TransformRef target, const Platform::Vector3& startScale, const Platform::Vector3& endScale,
                       const TweenSettings& settings, AxisMask axisMask, std::source_location caller)
    : ScaleTween(Options(std::move(target), settings), startScale, endScale, axisMask, caller) {}

ScaleTween::ScaleTween(Options tweenOptions, const Platform::Vector3& startScale, const Platform::Vector3& endScale,
                       AxisMask axisMask, std::source_location caller)
    : _tweenDelegate(std::move(tweenOptions), startScale, endScale, axisMask, &LocalGetter, &LocalSetter),
      _tweenDebugInformation(caller) {}

}  // namespace Kivo::Systems::TweenSystem::Tweens
