/*
 * Adapts a shared Vector3 delegate to the ITween interface. The class supplies the two functions
 * that read and write the local scale, and forwards updates, target, delay and end states to the
 * delegate, which holds the tween's options and values. Only the debug information is kept outside
 * it.
 */
#pragma once
// Scales a transform's local scale from a start to an end on the axes of a mask.

#include <source_location>

#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/ITween.h"
#include "kivo/systems/tweensystem/main/TweenDebugInformation.h"
#include "kivo/systems/tweensystem/tweens/AxisMask.h"
#include "kivo/systems/tweensystem/tweens/misc/TransformVector3TweenDelegate.h"

namespace Kivo::Systems::TweenSystem::Tweens {

class ScaleTween final : public ITween {
public:
    using Delegate = Misc::TransformVector3TweenDelegate;
    using TransformRef = Delegate::TransformRef;
    using Options = Delegate::Options;

    // Static and with a plain signature, so that its address can be given to the delegate as the
    // way to write a value.
    static void LocalSetter(Platform::Transform& transform, const Platform::Vector3& scale) {
        transform.SetLocalScale(scale);
    }
    // Also called directly where a start scale has to be read before any tween exists.
    static Platform::Vector3 LocalGetter(const Platform::Transform& transform) { return transform.LocalScale(); }

    // An empty tween (the pool's zero value).
    ScaleTween() = default;
    // From the target's current local scale, read now (a missing or destroyed target throws).
    ScaleTween(TransformRef target, const Platform::Vector3& endScale, const TweenSettings& settings,
               AxisMask axisMask = AxisMask::XYZ, std::source_location caller = std::source_location::current());
    // With the start given, the target is not dereferenced by this constructor.
    ScaleTween(TransformRef target, const Platform::Vector3& startScale, const Platform::Vector3& endScale,
               const TweenSettings& settings, AxisMask axisMask = AxisMask::XYZ,
               std::source_location caller = std::source_location::current());
    // The other two non-default constructors end here, so a change to the delegate's setup belongs
    // in this one.
    ScaleTween(Options tweenOptions, const Platform::Vector3& startScale, const Platform::Vector3& endScale,
               AxisMask axisMask = AxisMask::XYZ, std::source_location caller = std::source_location::current());

    void Initialize() override { _tweenDelegate.Initialize(); }
    bool Update() override { return _tweenDelegate.Update(); }
    // Takes the progress directly instead of letting the delegate work it out; the result is the
    // delegate's own.
    bool Update(float t) { return _tweenDelegate.Update(t); }
    void SetTarget(Platform::Object* target) override { _tweenDelegate.SetTarget(target); }
    float Duration() const override { return _tweenDelegate.Duration(); }
    float Delay() const override { return _tweenDelegate.Delay(); }
    void SetDelay(float delay) override { _tweenDelegate.SetDelay(delay); }
    // Drops the finished result, since this call returns nothing.
    void ApplyProgress(float t) override { Update(t); }
    void SetStart() override { _tweenDelegate.SetStart(); }
    void SetEnd() override { _tweenDelegate.SetEnd(); }
    Main::TweenDebugInformation TweenDebugInformation() const override { return _tweenDebugInformation; }

private:
    Delegate _tweenDelegate;
    // Built from the caller's source location, which the constructors hand down the chain.
    Main::TweenDebugInformation _tweenDebugInformation;
};

}  // namespace Kivo::Systems::TweenSystem::Tweens
