#pragma once
// Turns a transform's world rotation from a start to an end rotation on the sphere. The ease is
// not clamped: one that leaves 0..1 turns past either end.

#include <source_location>

#include "kivo/systems/tweensystem/main/ITween.h"
#include "kivo/systems/tweensystem/main/TweenDebugInformation.h"
#include "kivo/systems/tweensystem/main/TweenOptions.h"
#include "kivo/systems/tweensystem/main/TweenState.h"
#include "platform/math/Quaternion.h"
#include "platform/object/Ref.h"
#include "platform/scene/Transform.h"

namespace Kivo::Systems::TweenSystem::Tweens {

class RotationTween final : public ITween {
public:
    using TransformRef = Platform::Ref<Platform::Transform>;
    using Options = Main::TweenOptions<TransformRef>;

    // An empty tween (the pool's zero value); updating it throws NullReferenceException.
    RotationTween() = default;
    // Reads the engine's scaled game time as the start time.
    RotationTween(Options tweenOptions, const Platform::Quaternion& start, const Platform::Quaternion& end,
                  std::source_location caller = std::source_location::current());

    // Applies time 0 when the delay is exactly 0.
    void Initialize() override;
    bool Update() override;
    // Below 0 nothing happens; otherwise the world rotation becomes the unclamped spherical blend
    // at the ease of min(t, 1). True when t >= 1.
    bool Update(float t);
    // Rebinds the options to the transform found on the object; the rotations stay. Nothing found:
    // an error line, the old target kept.
    void SetTarget(Platform::Object* target) override;
    float Duration() const override { return _tweenOptions.Duration; }
    float Delay() const override { return _tweenOptions.Delay; }
    void SetDelay(float delay) override;
    void ApplyProgress(float t) override { Update(t); }
    void SetStart() override { Update(0.0f); }
    void SetEnd() override { Update(1.0f); }
    Main::TweenDebugInformation TweenDebugInformation() const override { return _tweenDebugInformation; }

private:
    Options _tweenOptions;
    Main::TweenState _tweenState;
    Platform::Quaternion _start;
    Platform::Quaternion _end;
    Main::TweenDebugInformation _tweenDebugInformation;
};

}  // namespace Kivo::Systems::TweenSystem::Tweens
