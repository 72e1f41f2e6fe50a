/*
 * Cuts a hole around a screen position and animates its radius and the dim around it. SetTarget
 * must come first: it creates the circle state that SetVisible then shows or hides, and a
 * completed hide drops that state, so the next show needs a new target. Two cancellation sources
 * steer the animations, one for the fades and the closing radius, one for the opening and its
 * pulse. The state is shared with the running coroutines, which may outlast the view.
 */
#include "game/onboarding/OnboardingMaskView.h"

#include <algorithm>
#include <cmath>

#include "game/ingame/item/ItemInstance.h"
#include "game/main/Game.h"
#include "game/onboarding/CircleMaskAnimation.h"
#include "kivo/systems/tweensystem/tweens/Tween01ValueExtensions.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/task/OperationCanceledException.h"

namespace ZuvodoRazidav::Onboarding {

using Kivo::Core::Utilities::AsyncUtilities;
using Kivo::Systems::TweenSystem::Main::TweenHandle;
using Kivo::Systems::TweenSystem::Tweens::Tween01ValueExtensions;

namespace {

// Clamping t keeps an overshooting ease inside the range: from 0.4 to 0, t = 0.5 gives 0.2 and t =
// 1.1 gives 0.
float Lerp(float from, float to, float t) { return from + std::clamp(t, 0.0f, 1.0f) * (to - from); }

// One dim fade: what it fades and between which fractions.
struct AlphaFade {
    // The fade refers to the mask and not to the view, and checks it at each step, so either may
    // be destroyed while the tween runs.
    Platform::Ref<OnboardingMaskView::CircleMask> mask;
    float from = 0;
    float to = 0;
};

void ApplyAlpha(float t, const AlphaFade& fade) {
    if (auto* mask = fade.mask.GetOrNull()) mask->SetBackgroundAlpha(Lerp(fade.from, fade.to, t));
}

}  // namespace

void OnboardingMaskView::SetTarget(const InGame::Item::ItemInstance& itemInstance) {
    Platform::GameObject* object = itemInstance.SceneObject();
    Platform::Camera* camera = Main::Game::Camera();
    // Without a scene object or a camera the previous target stays in place.
    if (!object || !camera) return;
    const Platform::Vector3 point = camera->WorldToScreenPoint(object->GetTransform()->Position());
    const float size = CircleMaskAnimation::ItemScreenSize(itemInstance, *camera).value_or(0);
    SetTarget({point.x, point.y}, size, size);
}

void OnboardingMaskView::SetTarget(Platform::Vector2 screenPosition, float width, float height) {
    // The larger side decides, so a long, thin item still fits. With a base radius of 100, a show
    // multiplier of 2 and a max multiplier of 1.2, the hole opens from 200 and its maximum radius
    // is 120.
    const float radius =
        CircleMaskAnimation::BaseRadius(std::max(width, height), _ItemRadiusPadding, _ItemMinRadius, _ItemMaxRadius);
    // A new object, not an update of the old one: an animation still running keeps its own circle,
    // and a hide can tell by the pointer whether the target has changed.
    auto circle = std::make_shared<CircleState>();
    circle->Position = screenPosition;
    circle->ShowRadius = radius * _ItemShowMultiplier;
    circle->HideRadius = radius * _ItemHideMultiplier;
    circle->CurrentRadius = circle->ShowRadius;
    _circleState = std::move(circle);
    _circleMaxRadius = radius * _ItemMaxMultiplier;
    _circleInitialRadius = radius;
}

void OnboardingMaskView::SetVisible(bool isVisible) {
    if (isVisible)
        ShowCircleMask();
    else
        HideCircleMask();
}

void OnboardingMaskView::SetBackgroundAlpha(float alpha) {
    if (auto* mask = _CircleMaskController.GetOrNull()) mask->SetBackgroundAlpha(alpha);
}

float OnboardingMaskView::BackgroundAlpha() const {
    auto* mask = _CircleMaskController.GetOrNull();
    return mask ? mask->GetBackgroundAlpha() : 0;
}

TweenHandle OnboardingMaskView::AnimateBackgroundAlphaIn(const TweenSettings& tweenSettings) {
    return AnimateAlpha(BackgroundAlpha(), 1, tweenSettings, GetCancellationTokenOnDestroy());
}

TweenHandle OnboardingMaskView::AnimateBackgroundAlphaOut(const TweenSettings& tweenSettings) {
    return AnimateAlpha(BackgroundAlpha(), 0, tweenSettings, GetCancellationTokenOnDestroy());
}

TweenHandle OnboardingMaskView::AnimateAlpha(float from, float to, const TweenSettings& settings,
                                             const Platform::CancellationToken& token) {
    return Tween01ValueExtensions::Tween01Value(AlphaFade{_CircleMaskController, from, to}, settings, &ApplyAlpha)
        .AddCancellationToken(token);
}

void OnboardingMaskView::ShowCircleMask() {
    // Also ignores a show during a running hide of the same circle, since the circle stays active
    // until the hide has finished.
    if (!_circleState || _circleState->Active) return;
    // Both sources are renewed before any token is taken from them, so what still runs from before
    // stops and cannot write to the mask alongside the new animations.
    AsyncUtilities::CancelDisposeNew(_circleAnimationCts);
    AsyncUtilities::CancelDisposeNew(_circleLoopCts);
    SetBackgroundAlpha(0);
    _circleState->Active = true;
    _circleState->CurrentRadius = _circleState->ShowRadius;
    AnimateCircleShow(_circleState, _circleMaxRadius, _circleInitialRadius, AsyncUtilities::SafeToken(_circleLoopCts))
        .Forget();
    AnimateCircleVisibility(1, true);
}

void OnboardingMaskView::HideCircleMask() {
    if (!IsCircleActive()) return;
    AsyncUtilities::CancelDisposeNew(_circleAnimationCts);
    // The pulse is stopped for good, so this source is not replaced; the closing radius runs on
    // the renewed animation source instead.
    AsyncUtilities::CancelDisposeNull(_circleLoopCts);
    AnimateCircleVisibility(0, false);
    AnimateCircleHide(_circleState, AsyncUtilities::SafeToken(_circleAnimationCts)).Forget();
}

void OnboardingMaskView::AnimateCircleVisibility(float targetAlpha, bool resetAlpha) {
    // A reset starts from the opposite end, otherwise from the present alpha: a hide that comes
    // when the dim has reached 0.4 fades from 0.4 to 0 without a jump.
    const float start = resetAlpha ? (targetAlpha > 0 ? 0.0f : 1.0f) : BackgroundAlpha();
    AnimateAlpha(start, targetAlpha, targetAlpha > 0 ? _CircleShowTweenSettings : _CircleHideTweenSettings,
                 AsyncUtilities::SafeToken(_circleAnimationCts))
        .Forget();
}

Platform::Task<> OnboardingMaskView::AnimateCircleShow(std::shared_ptr<CircleState> circle, float maxRadius,
                                                       float initialRadius, Platform::CancellationToken token) {
    // What the animation reads of the view is copied: it may outlive the view.
    return CircleMaskAnimation::AnimateShow(_CircleMaskController, circle, circle->ShowRadius, initialRadius, maxRadius,
                                            _CircleShowRadiusTweenSettings, _CircleLoopTweenSettings, std::move(token));
}

Platform::Task<> OnboardingMaskView::AnimateCircleHide(std::shared_ptr<CircleState> circle,
                                                       Platform::CancellationToken token) {
    Platform::Ref<CircleMask> mask = _CircleMaskController;
    Platform::Ref<OnboardingMaskView> self = this;
    // Runs after the wait as well, when the view may be gone, so it goes through the checked
    // references. The state is dropped only if it is still this circle; a target set during the
    // hide survives.
    auto forget = [&] {
        if (auto* live = mask.GetOrNull()) live->DisableCircle(CIRCLE_INDEX);
        if (auto* view = self.GetOrNull(); view && view->_circleState == circle) view->_circleState.reset();
    };
    if (!circle || !circle->Active) {
        forget();
        co_return;
    }
    try {
        // Starts from the radius the pulse last wrote. The view's settings are read here, before
        // the coroutine first suspends.
        co_await CircleMaskAnimation::AnimateRadius(mask, circle, circle->CurrentRadius, circle->HideRadius, _CircleHideRadiusTweenSettings,
                               token);
    } catch (const Platform::OperationCanceledException&) {
        co_return;  // a cancelled hide leaves the hole as it is
    }
    circle->Active = false;
    forget();
}

void OnboardingMaskView::OnDestroy() {
    // Ends the fades and the pulse, whose coroutines would otherwise go on after the view is
    // destroyed.
    AsyncUtilities::CancelDisposeNull(_circleAnimationCts);
    AsyncUtilities::CancelDisposeNull(_circleLoopCts);
}

}  // namespace ZuvodoRazidav::Onboarding
