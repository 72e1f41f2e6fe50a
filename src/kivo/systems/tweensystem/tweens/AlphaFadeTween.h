#pragma once
// What the two fade kinds share: a fade of one target's alpha from a start to an end value over
// the normalised time. The kinds differ only in how they read and write the alpha of their target
// and in how they refuse a target they cannot use.

#include <algorithm>
#include <cmath>
#include <utility>

#include "kivo/systems/tweensystem/helpers/TweenUtilities.h"
#include "kivo/systems/tweensystem/main/ITween.h"
#include "kivo/systems/tweensystem/main/TweenDebugInformation.h"
#include "kivo/systems/tweensystem/main/TweenOptions.h"
#include "kivo/systems/tweensystem/main/TweenState.h"
#include "platform/object/Ref.h"

namespace Kivo::Systems::TweenSystem::Tweens {

template <typename Target>
class AlphaFadeTween : public ITween {
public:
    using Options = Main::TweenOptions<Platform::Ref<Target>>;

    // Applies time 0 when the delay is exactly 0.
    void Initialize() override {
        if (_tweenOptions.Delay == 0) Update(0.0f);
    }
    bool Update() override { return Update(TweenUtilities::GetT(_tweenState.StartTime, _tweenOptions)); }
    // Below 0 (or no number) nothing happens. Otherwise the eased time, held to 0..1 so that an
    // overshooting ease never passes the start or end, blends the alpha; an alpha that is not a
    // number is not written. True when t >= 1. A destroyed target throws
    // MissingReferenceException.
    bool Update(float t) {
        if (!(t >= 0)) return false;
        float eased = std::clamp(_tweenOptions.Ease.Evaluate(std::min(t, 1.0f)), 0.0f, 1.0f);
        float alpha = _startAlpha + (_endAlpha - _startAlpha) * eased;
        Target& target = *_tweenOptions.Target;
        if (!std::isnan(alpha)) WriteAlpha(target, alpha);
        return t >= 1;
    }
    float Duration() const override { return _tweenOptions.Duration; }
    float Delay() const override { return _tweenOptions.Delay; }
    void SetDelay(float delay) override { _tweenOptions = _tweenOptions.CloneWith({}, {}, delay); }
    void ApplyProgress(float t) override { Update(t); }
    void SetStart() override { Update(0.0f); }
    void SetEnd() override { Update(1.0f); }
    Main::TweenDebugInformation TweenDebugInformation() const override { return _tweenDebugInformation; }

protected:
    AlphaFadeTween() = default;
    // Reads the engine's scaled game time as the start time.
    AlphaFadeTween(float startAlpha, float endAlpha, Options options, Main::TweenDebugInformation debugInformation)
        : _startAlpha(startAlpha),
          _endAlpha(endAlpha),
          _tweenOptions(std::move(options)),
          _tweenState(Main::TweenState::Now()),
          _tweenDebugInformation(debugInformation) {}

    // Start and end alpha stay; only the target changes.
    void Retarget(Target* target) { _tweenOptions = _tweenOptions.CloneWith(Platform::Ref<Target>(target)); }

private:
    virtual void WriteAlpha(Target& target, float alpha) const = 0;

    float _startAlpha = 0;
    float _endAlpha = 0;
    Options _tweenOptions;
    Main::TweenState _tweenState;
    Main::TweenDebugInformation _tweenDebugInformation;
};

}  // namespace Kivo::Systems::TweenSystem::Tweens
