#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTween.h"

#include <cmath>

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/systems/tweensystem/helpers/TweenUtilities.h"

namespace Kivo::Systems::TweenSystem::Tweens::Custom {

using Platform::Transform;
using Platform::Vector3;

namespace {

// A broken curve must not write NaN or infinity into the object.
float FiniteOr(float value, float current) { return std::isfinite(value) ? value : current; }

float StartAlphaOf(const Platform::Ref<Platform::UI::CanvasGroup>& canvasGroup,
                   const MultiPropertyTweenSettings& settings) {
    if (!canvasGroup.IsAlive()) return 0;
    if (settings.TweenOpacity && !settings.OpacityIsRelative) return 0;
    return canvasGroup->Alpha();
}

}  // namespace

MultiPropertyTween::MultiPropertyTween(const Platform::Ref<Transform>& transform,
                                       const Platform::Ref<Platform::UI::CanvasGroup>& canvasGroup,
                                       const MultiPropertyTweenSettings& settings, std::source_location caller)
    : _tweenDebugInformation(caller),
      _settings(settings),
      _options(transform, settings.TweenSettings),
      _canvasGroup(canvasGroup),
      _state(Main::TweenState::Now()),
      _startPos(settings.PositionIsRelative ? transform->LocalPosition() : Vector3{}),
      _startEuler(settings.RotationIsRelative ? transform->LocalEulerAngles() : Vector3{}),
      _startScale(settings.ScaleIsRelative ? transform->LocalScale() : Vector3{}),
      _startAlpha(StartAlphaOf(canvasGroup, settings)) {}

void MultiPropertyTween::Initialize() {
    if (_options.Delay == 0) Update(0.0f);
}

bool MultiPropertyTween::Update() {
    return Update(TweenUtilities::GetT(_state.StartTime + _loopStartTimeOffset, _options));
}

bool MultiPropertyTween::Update(float t) {
    if (!(t >= 0)) return false;
    bool finished = !_settings.Loop && t >= 1;
    if (finished) t = 1;
    ApplyOpacity(t);
    Transform& transform = *_options.Target;
    ApplyPosition(transform, t);
    ApplyRotation(transform, t);
    ApplyScale(transform, t);
    if (_settings.Loop && t >= 1) StartNextCycle(t);
    return finished;
}

void MultiPropertyTween::ApplyOpacity(float t) const {
    if (!_settings.TweenOpacity || !_canvasGroup.IsAlive()) return;
    // The group itself holds its alpha to 0..1.
    float alpha = _settings.OpacityCurve.Evaluate(t) + _startAlpha;
    if (std::isfinite(alpha)) _canvasGroup->SetAlpha(alpha);
}

void MultiPropertyTween::ApplyPosition(Transform& transform, float t) const {
    Vector3 position = transform.LocalPosition();
    if (_settings.TweenPosX) position.x = FiniteOr(_settings.PosXCurve.Evaluate(t) + _startPos.x, position.x);
    if (_settings.TweenPosY) position.y = FiniteOr(_settings.PosYCurve.Evaluate(t) + _startPos.y, position.y);
    transform.SetLocalPosition(position);
}

void MultiPropertyTween::ApplyRotation(Transform& transform, float t) const {
    if (!_settings.TweenRotZ) return;
    Vector3 euler = transform.LocalEulerAngles();
    euler.z = FiniteOr(_settings.RotZCurve.Evaluate(t) + _startEuler.z, euler.z);
    transform.SetLocalEulerAngles(euler);
}

void MultiPropertyTween::ApplyScale(Transform& transform, float t) const {
    // An absolute channel's start scale is 0, so adding it leaves the curve's value.
    Vector3 scale = transform.LocalScale();
    if (_settings.UniformScale) {
        float uniform = _settings.UniformScaleCurve.Evaluate(t);
        scale.x = FiniteOr(uniform + _startScale.x, scale.x);
        scale.y = FiniteOr(uniform + _startScale.y, scale.y);
    } else {
        if (_settings.TweenScaleX) scale.x = FiniteOr(_startScale.x + _settings.ScaleXCurve.Evaluate(t), scale.x);
        if (_settings.TweenScaleY) scale.y = FiniteOr(_startScale.y + _settings.ScaleYCurve.Evaluate(t), scale.y);
    }
    transform.SetLocalScale(scale);
}

void MultiPropertyTween::StartNextCycle(float t) {
    // The next cycle counts from this frame. A cycle of no length is always at its end (t is
    // infinite then): the offset stays, where adding infinity times 0 would make it NaN and stall
    // the tween for good.
    float elapsed = t * _options.Duration;
    if (std::isfinite(elapsed)) _loopStartTimeOffset += elapsed;
}

void MultiPropertyTween::SetTarget(Platform::Object* target) {
    Transform* transform = TweenUtilities::GetTarget<Transform>(target);
    if (transform == nullptr) {
        Core::Logging::KivoLogger::Error("Target is not a Transform or SceneObject with one.");
        return;
    }
    _options = _options.CloneWith(Platform::Ref<Transform>(transform));
}

void MultiPropertyTween::SetDelay(float delay) { _options = _options.CloneWith({}, {}, delay); }

}  // namespace Kivo::Systems::TweenSystem::Tweens::Custom
