/*
 * Runs press feedback as a small state machine over two scale tweens. Pointer events or the owner
 * call Down and Up, which set _direction, start the tweens through ScaleTo and leave it to the
 * completion callback to return to Idle. The rest scale stored by Down is what Up goes back to.
 */
#include "kivo/systems/uisystem/components/MarginScaleButton.h"

#include "kivo/systems/tweensystem/tweens/ScaleTweenExtensions.h"
#include "platform/math/Rect.h"

namespace Kivo::Systems::UISystem::Components {

namespace {
using TweenSystem::Main::TweenHandle;
using TweenSystem::Tweens::ScaleTweenExtensions;

// The scale that makes a side of this length `margin` shorter; 1 for a side of no length.
float DownScale(float length, float margin) { return length > 0 ? (length - margin) / length : 1.0f; }
}  // namespace

void MarginScaleButton::Awake() { OnValidate(); }

void MarginScaleButton::OnValidate() {
    if (!TargetTransform_.IsSet()) TargetTransform_ = dynamic_cast<Platform::RectTransform*>(GetTransform());
}

void MarginScaleButton::Start() {
    const Platform::RectTransform* target = TargetTransform_.GetOrNull();
    if (!target) return;
    const Platform::Rect rect = target->GetRect();
    // A side of 200 with a margin of 10 gives (200 - 10) / 200 = 0.95. Measured once, so a later
    // resize or SetMargin does not change the factors.
    _downScaleX = DownScale(rect.width, Margin_);
    _downScaleY = DownScale(rect.height, Margin_);
}

void MarginScaleButton::OnDestroy() {
    _tweenHandle.Cancel();
    _tweenHandleAdditional.Cancel();
}

void MarginScaleButton::OnPointerDown(Platform::UI::PointerEventData&) {
    if (!IsManual_) Down();
}

void MarginScaleButton::OnPointerUp(Platform::UI::PointerEventData&) {
    if (!IsManual_) Up();
}

void MarginScaleButton::Down() {
    if (_direction == Shrinking) return;
    Platform::RectTransform& target = *TargetTransform_;  // throws when there is none
    // With a rest scale of 1, a press when the release has reached 0.97 keeps 1; capturing 0.97
    // would make the button smaller with each quick press.
    if (_direction == Idle || !_defaultLocalScale.HasValue()) _defaultLocalScale = target.LocalScale();
    _direction = Shrinking;
    const Platform::Vector3& rest = _defaultLocalScale.Value();
    const Platform::Vector3 pressed{_downScaleX * rest.x, _downScaleY * rest.y, 1};
    ScaleTo(_tweenHandle, target, pressed, Duration_, Ease_);
    // Must follow ScaleTo, which replaces the handle; added earlier, the callback would sit on the
    // cancelled tween.
    IdleOnComplete();
    ScaleAdditionalTo(pressed);
}

void MarginScaleButton::Up() {
    if (!_defaultLocalScale.HasValue() || _direction == Restoring) return;
    Platform::RectTransform& target = *TargetTransform_;
    _direction = Restoring;
    ScaleTo(_tweenHandle, target, _defaultLocalScale.Value(), Duration_, Ease_);
    IdleOnComplete();
    ScaleAdditionalTo(_defaultLocalScale.Value());
}

void MarginScaleButton::CancelAnimation() {
    _tweenHandle.Cancel();
    _tweenHandleAdditional.Cancel();
    // Cancelling does not run the completion callback, so the state is reset by hand; left at
    // Shrinking, it would make Down return early from then on.
    _direction = Idle;
}

void MarginScaleButton::ScaleTo(TweenHandle& handle, Platform::Transform& transform, const Platform::Vector3& endScale,
                                float duration, const Core::Types::AnimationCurveWrapper& ease) {
    // Stops the old tween before its handle is overwritten, or two tweens would write the same
    // scale.
    handle.Cancel();
    handle = ScaleTweenExtensions::TweenScale(&transform, endScale, duration, ease);
}

void MarginScaleButton::ScaleAdditionalTo(const Platform::Vector3& endScale) {
    if (!AdditionalTransform_.HasValue()) return;
    ScaleTo(_tweenHandleAdditional, *AdditionalTransform_.Value(), endScale, Duration_, Ease_);
}

void MarginScaleButton::IdleOnComplete() {
    // Holds a Ref and not a bare this, so a completion that arrives after the component is
    // destroyed does nothing.
    _tweenHandle.AddOnComplete([self = Platform::Ref<MarginScaleButton>(this)] {
        if (self) self->_direction = Idle;
    });
}

}  // namespace Kivo::Systems::UISystem::Components
