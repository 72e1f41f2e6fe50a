/*
 * Records the requested state first and lets the tweens follow it. An accepted change cancels the
 * fade, scale and auto-close in progress; the end of the new scale tween then decides the next
 * step. After showing, that is the auto-close delay, which calls back into SetIsVisible; after
 * hiding, it is switching the object off.
 */
#include "game/ui/common/ButtonTooltip.h"

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTweenEditorExtensions.h"
#include "kivo/systems/tweensystem/tweens/DelayTween.h"
#include "kivo/systems/tweensystem/tweens/ScaleTweenExtensions.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::Common {

namespace {

using Kivo::Systems::TweenSystem::Tweens::AxisMask;
using Kivo::Systems::TweenSystem::Tweens::CanvasGroupAlphaTweenEditorExtensions;
using Kivo::Systems::TweenSystem::Tweens::DelayTween;
using Kivo::Systems::TweenSystem::Tweens::ScaleTweenExtensions;

}  // namespace

// The group is indispensable, so its absence throws, unlike a missing text, which is only logged.
Platform::UI::CanvasGroup* ButtonTooltip::Group() const {
    Platform::UI::CanvasGroup* group = CanvasGroup_.GetOrNull();
    if (!group) throw Platform::NullReferenceException("ButtonTooltip '" + GetGameObject()->Name() + "' has no canvas group.");
    return group;
}

void ButtonTooltip::CancelTweens() {
    _alphaTween.Cancel();
    _scaleTween.Cancel();
    _autoCloseDelayTween.Cancel();
}

void ButtonTooltip::SetIsVisible(bool isVisible, bool animated) {
    // An empty state equals neither value, so the first call goes through even when it asks to
    // hide.
    if (_isVisible == isVisible) return;
    _isVisible = isVisible;
    // Otherwise the end of an earlier fade-out could switch off a bubble that was just reopened.
    CancelTweens();
    Platform::UI::CanvasGroup* group = Group();
    Platform::GameObject* object = group->GetGameObject();
    const float target = isVisible ? 1.0f : 0.0f;
    if (!animated) {
        group->SetAlpha(target);
        group->GetTransform()->SetLocalScale({target, target, target});
        object->SetActive(isVisible);
        return;
    }
    // Activated before the tweens so the fade-in can be seen; when hiding, the object stays active
    // until the scale-out ends.
    if (isVisible) object->SetActive(true);
    _alphaTween = CanvasGroupAlphaTweenEditorExtensions::AlphaTween(
        CanvasGroup_, target, isVisible ? FadeInTweenSettings_ : FadeOutTweenSettings_);
    _scaleTween = ScaleTweenExtensions::TweenScale(group->GetTransform(), {target, target, target},
                                                   isVisible ? ScaleInTweenSettings_ : ScaleOutTweenSettings_,
                                                   AxisMask::XY);
    // The tweens are cancelled when this goes, so the callbacks never outlive it.
    if (isVisible)
        _scaleTween.AddOnComplete([this] {
            // Counted from the end of the scale-in: with a 0.3 second scale and the default delay
            // of 2, closing starts 2.3 seconds after the request.
            _autoCloseDelayTween = DelayTween::New(AutoCloseDelay_).AddOnComplete([this] { SetIsVisible(false, true); });
        });
    else
        _scaleTween.AddOnComplete([group = CanvasGroup_] {
            SetActive(group, false);
        });
    // Raised as the animation starts, not when it ends. The tweens are already stored, so a
    // listener that changes the state again cancels them properly.
    VisibilityChanged.Invoke(this, isVisible);
}

void ButtonTooltip::Toggle() { SetIsVisible(!_isVisible.value_or(false), true); }

void ButtonTooltip::SetText(const std::string& text) {
    Kivo::Core::Tools::CompositeRichText* target = Text_.GetOrNull();
    if (!target) {
        Kivo::Core::Logging::KivoLogger::Error("SetText called but _Text is not assigned in ButtonTooltip.", this);
        return;
    }
    target->SetText(text);
}

// The pending callbacks capture this, so they must not outlive it.
void ButtonTooltip::OnDestroy() { CancelTweens(); }

}  // namespace ZuvodoRazidav::UI::Common
