/*
 * Turns the various ways of describing a rotation into one form: options plus a start and an end
 * quaternion. Each overload packs its timing into Options, converts Euler angles or reads the
 * current rotation where needed, and passes the result to InternalTweenRotation, which builds the
 * tween and adds it to TweenAdmin. The caller's source location travels through every step.
 */
#include "kivo/systems/tweensystem/tweens/RotationTweenExtensions.h"

#include <utility>

#include "kivo/systems/tweensystem/main/TweenAdmin.h"

namespace Kivo::Systems::TweenSystem::Tweens {

namespace {

using Platform::Quaternion;
using Platform::Vector3;
using Options = RotationTween::Options;

// Degrees to radians as a 32-bit float, then the engine's own conversion.
constexpr float DegreesToRadians = 0.017453292f;

// Scales each angle to radians first, since the conversion expects them: 90 degrees becomes about
// 1.5708.
Quaternion FromEuler(const Vector3& degrees) { return Quaternion::FromEulerRadians(degrees * DegreesToRadians); }

// Returns a copy, so the start stays fixed even if the transform turns before the tween is first
// updated.
Quaternion CurrentRotation(const RotationTween::TransformRef& transform) { return transform->Rotation(); }

}  // namespace

Main::TweenHandle RotationTweenExtensions::TweenRotation(TransformRef transform, const Vector3& endEulerAngles,
                                                         const TweenSettings& settings, std::source_location caller) {
    // Needs its own statement before the move below. Function arguments are evaluated in no fixed
    // order, so a read placed inside the call could meet a transform that was already moved from.
    const Quaternion start = CurrentRotation(transform);
    return InternalTweenRotation(Options(std::move(transform), settings), start, FromEuler(endEulerAngles), caller);
}

Main::TweenHandle RotationTweenExtensions::TweenRotation(TransformRef transform, const Vector3& startEulerAngles,
                                                         const Vector3& endEulerAngles, const TweenSettings& settings,
                                                         std::source_location caller) {
    // Both ends are given, so the transform is not dereferenced here, only moved into the options.
    return InternalTweenRotation(Options(std::move(transform), settings), FromEuler(startEulerAngles),
                                 FromEuler(endEulerAngles), caller);
}

// The end rotation is used as passed, with no trip through Euler angles; only the start is read
// from the transform.
Main::TweenHandle RotationTweenExtensions::TweenRotation(TransformRef transform, const Quaternion& endRotation,
                                                         const TweenSettings& settings, std::source_location caller) {
    const Quaternion start = CurrentRotation(transform);
    return InternalTweenRotation(Options(std::move(transform), settings), start, endRotation, caller);
}

Main::TweenHandle RotationTweenExtensions::TweenRotation(TransformRef transform, const Quaternion& startRotation,
                                                         const Quaternion& endRotation, const TweenSettings& settings,
                                                         std::source_location caller) {
    // Nothing is converted or read here: both quaternions go on unchanged.
    return InternalTweenRotation(Options(std::move(transform), settings), startRotation, endRotation, caller);
}

Main::TweenHandle RotationTweenExtensions::TweenRotation(TransformRef transform, const Vector3& endEulerAngles,
                                                         float duration, Core::Types::AnimationCurveWrapper ease,
                                                         float delay, std::source_location caller) {
    // Read before the transform is moved into the options, as in the settings overloads.
    const Quaternion start = CurrentRotation(transform);
    return InternalTweenRotation(Options(std::move(transform), duration, std::move(ease), delay), start,
                                 FromEuler(endEulerAngles), caller);
}

Main::TweenHandle RotationTweenExtensions::TweenRotation(TransformRef transform, const Vector3& startEulerAngles,
                                                         const Vector3& endEulerAngles, float duration,
                                                         Core::Types::AnimationCurveWrapper ease, float delay,
                                                         std::source_location caller) {
    // Loose timing values take the place of settings; Options receives them in the order duration,
    // ease, delay. Both float parameters convert silently into each other, so keep that order.
    return InternalTweenRotation(Options(std::move(transform), duration, std::move(ease), delay),
                                 FromEuler(startEulerAngles), FromEuler(endEulerAngles), caller);
}

// Differs from the Euler form only in the end value, which needs no conversion.
Main::TweenHandle RotationTweenExtensions::TweenRotation(TransformRef transform, const Quaternion& endRotation,
                                                         float duration, Core::Types::AnimationCurveWrapper ease,
                                                         float delay, std::source_location caller) {
    // The start must be captured while transform still holds its reference; the next statement
    // gives it away.
    const Quaternion start = CurrentRotation(transform);
    return InternalTweenRotation(Options(std::move(transform), duration, std::move(ease), delay), start, endRotation,
                                 caller);
}

Main::TweenHandle RotationTweenExtensions::TweenRotation(TransformRef transform, const Quaternion& startRotation,
                                                         const Quaternion& endRotation, float duration,
                                                         Core::Types::AnimationCurveWrapper ease, float delay,
                                                         std::source_location caller) {
    // The ease is taken by value, so it can be moved into the options without touching the
    // caller's own curve.
    return InternalTweenRotation(Options(std::move(transform), duration, std::move(ease), delay), startRotation,
                                 endRotation, caller);
}

Main::TweenHandle RotationTweenExtensions::InternalTweenRotation(RotationTween::Options options,
                                                                 const Quaternion& startRotation,
                                                                 const Quaternion& endRotation,
                                                                 std::source_location caller) {
    // caller is passed explicitly because the constructor's default would record this line instead
    // of the place that asked for the tween.
    RotationTween tween(std::move(options), startRotation, endRotation, caller);
    return Main::TweenAdmin::AddTween(tween);
}

}  // namespace Kivo::Systems::TweenSystem::Tweens
