/*
 * Waits by running a tween of duration 0 whose only effect is to report when its delay has passed.
 */
#include "kivo/systems/tweensystem/tweens/DelayTween.h"

#include "kivo/core/logging/KivoAssert.h"
#include "kivo/core/types/easing/Ease.h"
#include "kivo/systems/tweensystem/helpers/TweenUtilities.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"

namespace Kivo::Systems::TweenSystem::Tweens {

DelayTween::DelayTween(float delay, std::source_location caller)
    : _tweenState(Main::TweenState::Now()),
      _tweenOptions(1.0f, 0.0f, Core::Vendor::Ease::Linear, delay),
      _tweenDebugInformation(caller) {}

Main::TweenHandle DelayTween::New(float delay) {
    DelayTween tween(delay);
    return Main::TweenAdmin::AddTween(tween);
}

// With no duration the normalised time jumps from waiting straight past 1.
bool DelayTween::Update() { return TweenUtilities::GetT(_tweenState.StartTime, _tweenOptions) >= 1; }

// The argument is ignored and the wait goes on unchanged.
void DelayTween::SetTarget(Platform::Object*) {
    Core::Logging::KivoAssert::Fail("DelayTween does not support SetTarget");
}

// The start time stays: a wait built at 10 and set to 5 at time 11 ends after 15, not 16.
void DelayTween::SetDelay(float delay) { _tweenOptions = _tweenOptions.CloneWith({}, {}, delay); }

}  // namespace Kivo::Systems::TweenSystem::Tweens
