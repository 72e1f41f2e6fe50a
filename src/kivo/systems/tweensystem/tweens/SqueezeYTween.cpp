#include "kivo/systems/tweensystem/tweens/SqueezeYTween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kivo/systems/tweensystem/helpers/TweenUtilities.h"
#include "platform/app/Debug.h"

namespace Kivo::Systems::TweenSystem::Tweens {

SqueezeYTween::SqueezeYTween(TransformRef transform, float squeezeAmount, float itemSizeY,
                             const TweenSettings& settings, std::source_location caller)
    : _transform(transform),
      _itemSizeY(itemSizeY),
      _squeezeAmount(squeezeAmount),
      _tweenOptions(std::move(transform), settings),
      _tweenState(Main::TweenState::Now()),
      _tweenDebugInformation(caller) {}

void SqueezeYTween::Initialize() {
    if (_initialized || !_transform.IsAlive()) return;
    _startPosition = _transform->Position();
    _startScale = _transform->LocalScale();
    _initialized = true;
}

bool SqueezeYTween::Update() {
    if (!_transform.IsAlive()) return true;
    Initialize();
    return Update(TweenUtilities::GetT(_tweenState.StartTime, _tweenOptions));
}

bool SqueezeYTween::Update(float t) {
    if (!(t >= 0)) return false;
    Platform::Transform& transform = *_transform;
    const float squeezed = EaseAt(t) * _squeezeAmount;
    transform.SetLocalScale({_startScale.x, _startScale.y * (1 - squeezed), _startScale.z});
    transform.SetPosition({_startPosition.x, _startPosition.y + squeezed * _itemSizeY * -0.5f, _startPosition.z});
    return t >= 1;
}

// A zero duration gives an infinite t, and some eases have no value past 1 (the circular ones):
// either would write a non-finite scale and position that stay for good.
float SqueezeYTween::EaseAt(float t) const {
    const float eased = _tweenOptions.Ease.Evaluate(t);
    return std::isfinite(eased) ? eased : _tweenOptions.Ease.Evaluate(std::min(t, 1.0f));
}

void SqueezeYTween::SetTarget(Platform::Object* target) {
    Platform::Transform* transform = TweenUtilities::GetTarget<Platform::Transform>(target);
    if (transform == nullptr) {
        Platform::Debug::LogError("Target is not a Transform or SceneObject/Component with one.");
        return;
    }
    _tweenOptions = _tweenOptions.CloneWith(TransformRef(transform));
}

void SqueezeYTween::SetDelay(float delay) { _tweenOptions = _tweenOptions.CloneWith({}, {}, delay); }

// Without the capture the object would jump to the world origin with a unit scale.
void SqueezeYTween::SetStart() {
    Initialize();
    Update(0.0f);
}

void SqueezeYTween::SetEnd() {
    Initialize();
    Update(1.0f);
}

}  // namespace Kivo::Systems::TweenSystem::Tweens
