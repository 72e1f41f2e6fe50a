/*
 * Gives a vector tween delegate the accessors for a transform's local or world position and
 * presents it as an ITween. The space is chosen once, at construction, by the getter and setter
 * handed to the delegate. From then on the timing, target and progress calls are forwarded to it,
 * and this class itself keeps only the debug information.
 */
#pragma once
// Moves a transform's local or world position from a start to an end on the axes of a mask.

#include <source_location>
#include <utility>

#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/ITween.h"
#include "kivo/systems/tweensystem/main/TweenDebugInformation.h"
#include "kivo/systems/tweensystem/tweens/AxisMask.h"
#include "kivo/systems/tweensystem/tweens/misc/TransformVector3TweenDelegate.h"

namespace Kivo::Systems::TweenSystem::Tweens {

class PositionTween final : public ITween {
public:
    using Delegate = Misc::TransformVector3TweenDelegate;
    using TransformRef = Delegate::TransformRef;
    using Options = Delegate::Options;

    // The four accessors are static so that their addresses can serve as the delegate's getter and
    // setter. A local position is relative to the parent, so a local tween moves along with a
    // moving parent, while a world tween writes places that do not depend on it.
    static Platform::Vector3 LocalGetter(const Platform::Transform& transform) { return transform.LocalPosition(); }
    static Platform::Vector3 WorldGetter(const Platform::Transform& transform) { return transform.Position(); }
    static void LocalSetter(Platform::Transform& transform, const Platform::Vector3& position) {
        transform.SetLocalPosition(position);
    }
    static void WorldSetter(Platform::Transform& transform, const Platform::Vector3& position) {
        transform.SetPosition(position);
    }
    // (getter, setter) of the local position when isLocal, else of the world position.
    static std::pair<Delegate::Getter, Delegate::Setter> GetActions(bool isLocal);

    // An empty tween (the pool's zero value).
    PositionTween() = default;
    // From the target's current position, read now (a missing or destroyed target throws).
    PositionTween(TransformRef target, const Platform::Vector3& endPos, const TweenSettings& settings,
                  AxisMask axisMask = AxisMask::XYZ, bool isLocal = true,
                  std::source_location caller = std::source_location::current());
    // Start and end are both read in the space isLocal names; the target's own position is not
    // asked for here.
    PositionTween(TransformRef target, const Platform::Vector3& startPos, const Platform::Vector3& endPos,
                  const TweenSettings& settings, AxisMask axisMask = AxisMask::XYZ, bool isLocal = true,
                  std::source_location caller = std::source_location::current());
    // The other non-empty constructors end here. The options already hold target, duration, ease
    // and delay.
    PositionTween(Options tweenOptions, const Platform::Vector3& startPos, const Platform::Vector3& endPos,
                  AxisMask axisMask = AxisMask::XYZ, bool isLocal = true,
                  std::source_location caller = std::source_location::current());

    void Initialize() override { _tweenDelegate.Initialize(); }
    bool Update() override { return _tweenDelegate.Update(); }
    // Takes a normalised time instead of reading the clock, and returns the delegate's result as
    // the clock-driven Update does.
    bool Update(float t) { return _tweenDelegate.Update(t); }
    void SetTarget(Platform::Object* target) override { _tweenDelegate.SetTarget(target); }
    float Duration() const override { return _tweenDelegate.Duration(); }
    float Delay() const override { return _tweenDelegate.Delay(); }
    void SetDelay(float delay) override { _tweenDelegate.SetDelay(delay); }
    // Goes through Update(float) and drops its result, so a caller stepping the tween by hand does
    // not learn here whether it has finished.
    void ApplyProgress(float t) override { Update(t); }
    void SetStart() override { _tweenDelegate.SetStart(); }
    void SetEnd() override { _tweenDelegate.SetEnd(); }
    Main::TweenDebugInformation TweenDebugInformation() const override { return _tweenDebugInformation; }

private:
    // Holds all the state of the movement; a default-built tween has a default-built delegate,
    // without the accessors from GetActions.
    Delegate _tweenDelegate;
    Main::TweenDebugInformation _tweenDebugInformation;
};

}  // namespace Kivo::Systems::TweenSystem::Tweens
