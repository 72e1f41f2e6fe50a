#pragma once
// A tween that only waits: it has no target and no movement, and finishes at the first tick whose
// scaled time lies strictly after its start time plus its delay (never while time stands still).

#include <source_location>

#include "kivo/systems/tweensystem/main/ITween.h"
#include "kivo/systems/tweensystem/main/TweenDebugInformation.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/main/TweenOptions.h"
#include "kivo/systems/tweensystem/main/TweenState.h"

namespace Kivo::Systems::TweenSystem::Tweens {

class DelayTween final : public ITween {
public:
    // An empty tween (the pool's zero value).
    DelayTween() = default;
    // Builds only; the wait counts from now.
    explicit DelayTween(float delay, std::source_location caller = std::source_location::current());

    // Builds and starts a wait of `delay` seconds.
    static Main::TweenHandle New(float delay);

    void Initialize() override {}
    bool Update() override;
    // Refused with a non-fatal assertion.
    void SetTarget(Platform::Object* target) override;
    float Duration() const override { return 0; }
    float Delay() const override { return _tweenOptions.Delay; }
    void SetDelay(float delay) override;
    void SetStart() override {}
    void SetEnd() override {}
    Main::TweenDebugInformation TweenDebugInformation() const override { return _tweenDebugInformation; }

private:
    Main::TweenState _tweenState;
    // Target 1, duration 0, linear.
    Main::TweenOptions<float> _tweenOptions;
    Main::TweenDebugInformation _tweenDebugInformation;
};

}  // namespace Kivo::Systems::TweenSystem::Tweens
