#pragma once
// Builders that make a scale tween of the local scale and start it at once. Without a start scale
// the tween starts from the transform's current local scale, read during the call; a missing or
// destroyed transform then throws.

#include <source_location>

#include "kivo/core/types/AnimationCurveWrapper.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/ScaleTween.h"

namespace Kivo::Systems::TweenSystem::Tweens {

class ScaleTweenExtensions {
public:
    using TransformRef = ScaleTween::TransformRef;

    static Main::TweenHandle TweenScale(TransformRef transform, const Platform::Vector3& endScale,
                                        const TweenSettings& settings, AxisMask axisMask = AxisMask::XYZ,
                                        std::source_location caller = std::source_location::current());
    static Main::TweenHandle TweenScale(TransformRef transform, const Platform::Vector3& startScale,
                                        const Platform::Vector3& endScale, const TweenSettings& settings,
                                        AxisMask axisMask = AxisMask::XYZ,
                                        std::source_location caller = std::source_location::current());
    static Main::TweenHandle TweenScale(TransformRef transform, const Platform::Vector3& endScale, float duration,
                                        Core::Types::AnimationCurveWrapper ease, float delay = 0,
                                        AxisMask axisMask = AxisMask::XYZ,
                                        std::source_location caller = std::source_location::current());
    static Main::TweenHandle TweenScale(TransformRef transform, const Platform::Vector3& startScale,
                                        const Platform::Vector3& endScale, float duration,
                                        Core::Types::AnimationCurveWrapper ease, float delay = 0,
                                        AxisMask axisMask = AxisMask::XYZ,
                                        std::source_location caller = std::source_location::current());
};

}  // namespace Kivo::Systems::TweenSystem::Tweens
