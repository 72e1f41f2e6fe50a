/*
 * Blends a transform's rotation between two stored rotations. Update() works out t from the start
 * time and the options, and Update(float) eases it and writes the result. SetTarget and SetDelay
 * swap in a changed clone of the options and leave both rotations and the start time alone.
 */
#include "kivo/systems/tweensystem/tweens/RotationTween.h"

#include <algorithm>
#include <utility>

#include "kivo/systems/tweensystem/helpers/TweenUtilities.h"
#include "platform/app/Debug.h"

namespace Kivo::Systems::TweenSystem::Tweens {

RotationTween::RotationTween(Options tweenOptions, const Platform::Quaternion& start, const Platform::Quaternion& end,
                             std::source_location caller)
    : _tweenOptions(std::move(tweenOptions)),
      _tweenState(Main::TweenState::Now()),
      _start(start),
      _end(end),
      _tweenDebugInformation(caller) {}

void RotationTween::Initialize() {
    if (_tweenOptions.Delay == 0) Update(0.0f);
}

bool RotationTween::Update() { return Update(TweenUtilities::GetT(_tweenState.StartTime, _tweenOptions)); }

bool RotationTween::Update(float t) {
    // Written as a negation so that NaN is turned away as well; t < 0 would let it through.
    if (!(t >= 0)) return false;
    Platform::Transform& target = *_tweenOptions.Target;
    // Only the ease input is capped: t = 1.3 is eased at 1 and still ends the tween below.
    const float eased = _tweenOptions.Ease.Evaluate(std::min(t, 1.0f));
    target.SetRotation(Platform::Quaternion::SlerpUnclamped(_start, _end, eased));
    return t >= 1;
}

void RotationTween::SetTarget(Platform::Object* target) {
    Platform::Transform* transform = TweenUtilities::GetTarget<Platform::Transform>(target);
    if (transform == nullptr) {
        Platform::Debug::LogError("Failed to set target for rotation tween.");
        return;
    }
    _tweenOptions = _tweenOptions.CloneWith(TransformRef(transform));
}

void RotationTween::SetDelay(float delay) { _tweenOptions = _tweenOptions.CloneWith({}, {}, delay); }

}  // namespace Kivo::Systems::TweenSystem::Tweens
