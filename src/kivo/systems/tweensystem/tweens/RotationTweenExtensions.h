#pragma once
// Builders that make a rotation tween of the world rotation and start it at once: an end only or
// a start and an end, as Euler angles in degrees or as rotations, timed by settings or by
// duration, ease and delay. Without a start the tween starts from the transform's current world
// rotation, read during the call; a missing or destroyed transform then throws.

#include <source_location>

#include "kivo/core/types/AnimationCurveWrapper.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/RotationTween.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Kivo::Systems::TweenSystem::Tweens {

class RotationTweenExtensions {
public:
    using TransformRef = RotationTween::TransformRef;

    static Main::TweenHandle TweenRotation(TransformRef transform, const Platform::Vector3& endEulerAngles,
                                           const TweenSettings& settings,
                                           std::source_location caller = std::source_location::current());
    static Main::TweenHandle TweenRotation(TransformRef transform, const Platform::Vector3& startEulerAngles,
                                           const Platform::Vector3& endEulerAngles, const TweenSettings& settings,
                                           std::source_location caller = std::source_location::current());
    static Main::TweenHandle TweenRotation(TransformRef transform, const Platform::Quaternion& endRotation,
                                           const TweenSettings& settings,
                                           std::source_location caller = std::source_location::current());
    static Main::TweenHandle TweenRotation(TransformRef transform, const Platform::Quaternion& startRotation,
                                           const Platform::Quaternion& endRotation, const TweenSettings& settings,
                                           std::source_location caller = std::source_location::current());
    static Main::TweenHandle TweenRotation(TransformRef transform, const Platform::Vector3& endEulerAngles,
                                           float duration, Core::Types::AnimationCurveWrapper ease, float delay = 0,
                                           std::source_location caller = std::source_location::current());
    static Main::TweenHandle TweenRotation(TransformRef transform, const Platform::Vector3& startEulerAngles,
                                           const Platform::Vector3& endEulerAngles, float duration,
                                           Core::Types::AnimationCurveWrapper ease, float delay = 0,
                                           std::source_location caller = std::source_location::current());
    static Main::TweenHandle TweenRotation(TransformRef transform, const Platform::Quaternion& endRotation,
                                           float duration, Core::Types::AnimationCurveWrapper ease, float delay = 0,
                                           std::source_location caller = std::source_location::current());
    static Main::TweenHandle TweenRotation(TransformRef transform, const Platform::Quaternion& startRotation,
                                           const Platform::Quaternion& endRotation, float duration,
                                           Core::Types::AnimationCurveWrapper ease, float delay = 0,
                                           std::source_location caller = std::source_location::current());

    // What the eight share: builds the tween and runs it.
    static Main::TweenHandle InternalTweenRotation(RotationTween::Options options,
                                                   const Platform::Quaternion& startRotation,
                                                   const Platform::Quaternion& endRotation,
                                                   std::source_location caller);
};

}  // namespace Kivo::Systems::TweenSystem::Tweens
