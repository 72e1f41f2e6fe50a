#pragma once
// The simplest tween kind: hands its eased progress, 0 to 1 over its duration after its delay, to
// a callback at every tick.

#include <functional>
#include <source_location>

#include "kivo/core/types/AnimationCurveWrapper.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/ITween.h"
#include "kivo/systems/tweensystem/main/TweenDebugInformation.h"
#include "kivo/systems/tweensystem/main/TweenOptions.h"
#include "kivo/systems/tweensystem/main/TweenState.h"

namespace Kivo::Systems::TweenSystem::Tweens {

class Tween01 final : public ITween {
public:
    using UpdateAction = std::function<void(float)>;

    // An empty tween (the pool's zero value).
    Tween01() = default;
    // Both read the engine's scaled game time as the start time. A tween without callback fails
    // at its first update.
    Tween01(float duration, Core::Types::AnimationCurveWrapper ease, UpdateAction updateAction, float delay = 0,
            std::source_location caller = std::source_location::current());
    Tween01(const TweenSettings& settings, UpdateAction updateAction,
            std::source_location caller = std::source_location::current());

    // Applies time 0 when the delay is exactly 0.
    void Initialize() override;
    bool Update() override;
    // Below 0 (or no number) nothing happens; otherwise the callback gets the ease at min(t, 1).
    // True when t >= 1.
    bool Update(float t);
    // Refused with a non-fatal assertion.
    void SetTarget(Platform::Object* target) override;
    float Duration() const override { return _tweenOptions.Duration; }
    float Delay() const override { return _tweenOptions.Delay; }
    void SetDelay(float delay) override;
    void ApplyProgress(float t) override { Update(t); }
    void SetStart() override { Update(0.0f); }
    void SetEnd() override { Update(1.0f); }
    Main::TweenDebugInformation TweenDebugInformation() const override { return _tweenDebugInformation; }

private:
    UpdateAction _updateAction;
    Main::TweenState _tweenState;
    // Target 1, unused.
    Main::TweenOptions<float> _tweenOptions;
    Main::TweenDebugInformation _tweenDebugInformation;
};

}  // namespace Kivo::Systems::TweenSystem::Tweens
