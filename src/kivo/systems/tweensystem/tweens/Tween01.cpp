/*
 * Drives a callback from elapsed time. Update() turns the start time and options into a progress
 * t, and Update(float) does the rest, also for the start, the end and directly applied progress.
 */
#include "kivo/systems/tweensystem/tweens/Tween01.h"

#include <algorithm>

#include "kivo/core/logging/KivoAssert.h"
#include "kivo/systems/tweensystem/helpers/TweenUtilities.h"

namespace Kivo::Systems::TweenSystem::Tweens {

Tween01::Tween01(float duration, Core::Types::AnimationCurveWrapper ease, UpdateAction updateAction, float delay,
                 std::source_location caller)
    : _updateAction(std::move(updateAction)),
      _tweenState(Main::TweenState::Now()),
      _tweenOptions(1.0f, duration, std::move(ease), delay),
      _tweenDebugInformation(caller) {}

Tween01::Tween01(const TweenSettings& settings, UpdateAction updateAction, std::source_location caller)
    : Tween01(settings.Duration(), settings.Ease(), std::move(updateAction), settings.Delay(), caller) {}

void Tween01::Initialize() {
    if (_tweenOptions.Delay == 0) Update(0.0f);
}

bool Tween01::Update() { return Update(TweenUtilities::GetT(_tweenState.StartTime, _tweenOptions)); }

bool Tween01::Update(float t) {
    // The negated test also catches NaN, which t < 0 would let through to the callback.
    if (!(t >= 0)) return false;
    // The cap makes a late last frame land on the end: t = 1.3 evaluates the ease at 1 and returns
    // true.
    _updateAction(_tweenOptions.Ease.Evaluate(std::min(t, 1.0f)));
    return t >= 1;
}

void Tween01::SetTarget(Platform::Object*) { Core::Logging::KivoAssert::Fail("Tween01 does not support SetTarget"); }

// _tweenState is left alone, so the start time stays that of construction.
void Tween01::SetDelay(float delay) { _tweenOptions = _tweenOptions.CloneWith({}, {}, delay); }

}  // namespace Kivo::Systems::TweenSystem::Tweens
