/*
 * Turns world directions into the compass's rotation, fade and icon animations. Show makes the
 * view active and may preset the angles, UpdateDirection moves them by one spring step per call,
 * and ApplyRotations writes them to the transforms. The icon's tweens and the warning loop take
 * their token from _animCts, so replacing that source stops them; an empty source also means
 * paused. The distance fade is kept apart in its own handle.
 */
#include "game/ui/viewcontrollers/gameplay/CompassView.h"

#include <cmath>
#include <numbers>

#include "kivo/core/utilities/AsyncUtilities.h"
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTweenEditorExtensions.h"
#include "kivo/systems/tweensystem/tweens/ScaleTweenExtensions.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenExtensions.h"
#include "platform/loop/Time.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/RectTransform.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::ViewControllers::Gameplay {

namespace {

using Kivo::Core::Utilities::AsyncUtilities;
using Kivo::Systems::TweenSystem::Tweens::CanvasGroupAlphaTweenEditorExtensions;
using Kivo::Systems::TweenSystem::Tweens::ScaleTweenExtensions;
using Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenExtensions;

// A turn about z alone: one sine and one cosine, where a general Euler turn takes three of each.
Platform::Quaternion AboutZ(float degrees) {
    // A quaternion holds half the turn's angle, hence 360 and not 180: 90 degrees gives sine and
    // cosine of 45 degrees, about 0.707 each.
    const double half = degrees * std::numbers::pi / 360.0;
    return {0, 0, static_cast<float>(std::sin(half)), static_cast<float>(std::cos(half))};
}

Platform::GameObject* Part(Platform::GameObject& parent, const char* name, Platform::Vector2 size,
                           Platform::Color color) {
    Platform::GameObject* child = Platform::GameObject::CreateUI(name);
    child->GetTransform()->SetParent(parent.GetTransform(), false);
    auto* rect = static_cast<Platform::RectTransform*>(child->GetTransform());
    rect->SetSizeDelta(size);
    child->AddComponent<Platform::UI::Image>()->SetColor(color);
    return child;
}

// A round icon near the top of the screen; the arrow a bar pointing up from its centre, the inner
// arrow a shorter one on top.
void BuildView(Platform::GameObject& root) {
    // The cast holds because the prefab is registered with a UI root.
    auto* rect = static_cast<Platform::RectTransform*>(root.GetTransform());
    rect->SetAnchorMin({0.5f, 1});
    rect->SetAnchorMax({0.5f, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, -260});
    rect->SetSizeDelta({220, 220});
    auto* view = root.AddComponent<CompassView>();
    view->CanvasGroup_ = root.AddComponent<Platform::UI::CanvasGroup>();
    Platform::GameObject* icon = Part(root, "CompassIcon", {200, 200}, {0.12f, 0.16f, 0.3f, 0.85f});
    view->CompassIcon_ = icon->GetTransform();
    Platform::GameObject* arrow = Part(*icon, "Arrow", {26, 170}, {1, 0.3f, 0.2f, 1});
    // The pivot in the middle makes the arrow turn about the icon's centre instead of swinging
    // round one end.
    static_cast<Platform::RectTransform*>(arrow->GetTransform())->SetPivot({0.5f, 0.5f});
    view->Compass_ = arrow->GetTransform();
    // As a child of the arrow it inherits the arrow's turn; ApplyRotations has to take that out
    // again.
    Platform::GameObject* inner = Part(*arrow, "InnerArrow", {12, 110}, {1, 0.95f, 0.6f, 1});
    view->InnerArrow_ = inner->GetTransform();
    root.SetActive(false);
}

}  // namespace

void CompassView::RegisterTemplate() {
    Platform::PrefabLibrary::Register(std::string(TemplateName), BuildView, Platform::Prefab::Root::UI);
}

// The result runs from -270 to 90: right gives -90, left 90 and down -180. It jumps where atan2
// wraps, which SpringStep evens out by taking the difference modulo a full turn.
float CompassView::DirectionToAngle(Platform::Vector2 direction) {
    return static_cast<float>(std::atan2(direction.y, direction.x) * 180.0 / std::numbers::pi) - 90.0f;
}

void CompassView::SpringStep(float& angle, float& velocity, float target, float strength, float damping, float dt) {
    // fmod keeps the sign of its first argument, so negative differences are lifted by a full turn
    // first. From 350 to 10 the difference is -340, which becomes 20: the arrow goes on through
    // 360 instead of turning back. The angle itself is never wrapped and may grow past a full
    // turn.
    float delta = std::fmod(target - angle, 360.0f);
    if (delta < 0) delta += 360.0f;
    if (delta > 180.0f) delta -= 360.0f;
    // The velocity is updated before the angle uses it, which keeps the spring steadier than the
    // reverse order. With a difference of 90, strength 45, damping 6 and a 1/60 second step, the
    // velocity goes from 0 to 67.5, is damped to 60.75, and the angle moves by about 1.01 degrees.
    velocity += delta * strength * dt;
    velocity -= velocity * damping * dt;
    angle += velocity * dt;
}

Platform::CancellationToken CompassView::AnimationToken() { return AsyncUtilities::SafeToken(_animCts); }

void CompassView::ApplyRotations() {
    if (Platform::Transform* compass = Compass_.GetOrNull()) compass->SetLocalRotation(AboutZ(_compassAngle));
    // Local to the arrow: with the arrow at 30 and the inner arrow at 20, the local turn is -10.
    if (Platform::Transform* inner = InnerArrow_.GetOrNull())
        inner->SetLocalRotation(AboutZ(_innerArrowAngle - _compassAngle));
}

void CompassView::Show(Platform::Vector2 initialDirection, float /*duration*/) {
    // With a direction the arrows start on target and at rest, so no swing from an earlier showing
    // carries over. A zero direction has no angle, so the last ones stay.
    if (!IsZero(initialDirection)) {
        _compassAngle = _innerArrowAngle = DirectionToAngle(initialDirection);
        _compassVel = _innerArrowVel = 0;
        ApplyRotations();
    }
    _inWarningPhase = false;
    _isFaded = false;
    GetGameObject()->SetActive(true);
    // Comes before the scale tween takes its token; a token taken earlier would be cancelled here
    // along with the old animations.
    AsyncUtilities::CancelDisposeNew(_animCts);
    if (CanvasGroup_.IsAlive()) CanvasGroupAlphaTweenEditorExtensions::AlphaTween(CanvasGroup_, 0, 1, ShowTween_).Forget();
    if (Platform::Transform* icon = CompassIcon_.GetOrNull())
        ScaleTweenExtensions::TweenScale(icon, {IconInitialScale_, IconInitialScale_, 0}, {1, 1, 0}, ShowTween_)
            .AddCancellationToken(AnimationToken());
}

void CompassView::UpdateDirection(Platform::Vector2 direction) {
    if (IsZero(direction)) return;
    const float target = DirectionToAngle(direction);
    const float dt = static_cast<float>(Platform::Time::DeltaTime());
    SpringStep(_compassAngle, _compassVel, target, CompassSpringStrength_, CompassDamping_, dt);
    if (InnerArrow_.IsAlive())
        SpringStep(_innerArrowAngle, _innerArrowVel, target, InnerArrowSpringStrength_, InnerArrowDamping_, dt);
    ApplyRotations();

    const bool near = std::sqrt(direction.SqrMagnitude()) < FadeDistance_;
    // A tween starts just when the distance crosses the limit, not on every frame spent on one
    // side. With a limit of 3, a length of 2.9 is near and 3.0 is not.
    if (near == _isFaded) return;
    _isFaded = near;
    // The previous fade must stop first, or two tweens would write the same alpha after a quick
    // crossing back.
    _fadeTweenHandle.Cancel();
    if (CanvasGroup_.IsAlive())
        _fadeTweenHandle = CanvasGroupAlphaTweenEditorExtensions::AlphaTween(CanvasGroup_, near ? FadeAlpha_ : 1.0f, FadeTween_);
}

void CompassView::StartWarning() {
    if (_inWarningPhase) return;
    _inWarningPhase = true;
    // While paused there is no source, so just the flag is kept and SetPaused(false) starts the
    // loop from it.
    if (_animCts) WarningLoop(AnimationToken()).Forget();
}

// Holds the token of the source it was started with, so a loop from before a pause ends for good
// and the resume starts its own. OnDestroy cancels that token too, which ends the loop before it
// reads the view's settings again.
Platform::Task<> CompassView::WarningLoop(Platform::CancellationToken token) {
    const Platform::Ref<Platform::Transform> icon = CompassIcon_;
    while (!token.IsCancellationRequested() && icon.IsAlive()) {
        try {
            co_await MultiPropertyTweenExtensions::TweenMulti(icon, nullptr, WarningTween_).AddCancellationToken(token);
        } catch (const Platform::OperationCanceledException&) {
            co_return;
        }
    }
}

void CompassView::SetPaused(bool paused) {
    if (paused) {
        AsyncUtilities::CancelDisposeNull(_animCts);
        return;
    }
    // Resuming a view that is not paused must change nothing; going on would cancel its running
    // animations and restart the warning.
    if (_animCts) return;
    AsyncUtilities::CancelDisposeNew(_animCts);
    if (_inWarningPhase) WarningLoop(AnimationToken()).Forget();
}

void CompassView::Hide() {
    // Stops the show tween and the warning loop, which would otherwise work on the icon against
    // the hide tween. As the source exists again afterwards, this also ends a pause.
    AsyncUtilities::CancelDisposeNew(_animCts);
    if (CanvasGroup_.IsAlive()) CanvasGroupAlphaTweenEditorExtensions::AlphaTween(CanvasGroup_, 0, HideTween_).Forget();
    Platform::Transform* icon = CompassIcon_.GetOrNull();
    // Without an icon there is no scale tween whose end could switch the view off, so it is done
    // at once.
    if (!icon) {
        GetGameObject()->SetActive(false);
        return;
    }
    // The callback holds a reference to the object and not the view itself, as the tween may end
    // after the view is gone.
    const Platform::Ref<Platform::GameObject> self = GetGameObject();
    ScaleTweenExtensions::TweenScale(icon, {0, 0, 0}, HideTween_)
        .AddCancellationToken(AnimationToken())
        .AddOnComplete([self] {
            SetActive(self, false);
        });
}

// The fade tween does not use the shared token, so it has to be cancelled separately.
void CompassView::OnDestroy() {
    _fadeTweenHandle.Cancel();
    AsyncUtilities::CancelDisposeNull(_animCts);
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Gameplay
