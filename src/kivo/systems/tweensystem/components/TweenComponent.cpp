#include "kivo/systems/tweensystem/components/TweenComponent.h"

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/systems/tweensystem/components/TweenLoopRun.h"
#include "kivo/systems/tweensystem/helpers/TweenExtensions.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"

namespace Kivo::Systems::TweenSystem::Components {

Main::TweenHandle TweenComponent::SetIsActive(bool isActive, bool isAnimated, bool force) {
    if (!force && isActive == _isActive) return {};
    _activeTween.Cancel();
    _isActive = isActive;
    if (!isAnimated) {
        GetGameObject()->SetActive(isActive);
        if (ActiveTweenDescription_) StartActiveLoop();
        return {};
    }
    const std::source_location here = std::source_location::current();
    return isActive ? Show(here) : Hide(here);
}

Main::TweenHandle TweenComponent::Show(const std::source_location& caller) {
    Platform::GameObject* gameObject = GetGameObject();
    gameObject->SetActive(true);
    ShowSfx_.PlayInSession();
    std::shared_ptr<ITween> tween =
        ShowTweenDescription_ ? ShowTweenDescription_->CreateTween(gameObject, {}, {}, caller) : nullptr;
    if (!tween) {
        // No show tween (none described, or its field made none): go straight to the loop.
        if (ActiveTweenDescription_) StartActiveLoop();
        return _activeTween;
    }
    tween->SetStart();
    if (ShowDelayOverride_.HasValue()) tween->SetDelay(ShowDelayOverride_.Value());
    _activeTween = TweenExtensions::RunTyped(tween);
    if (ActiveTweenDescription_) {
        _activeTween.AddOnComplete([self = Platform::Ref<TweenComponent>(this)] {
            if (self) self->StartActiveLoop();
        });
    }
    return _activeTween;
}

Main::TweenHandle TweenComponent::Hide(const std::source_location& caller) {
    Platform::GameObject* gameObject = GetGameObject();
    if (!HideTweenDescription_) {
        gameObject->SetActive(false);
        return _activeTween;
    }
    std::shared_ptr<ITween> tween = HideTweenDescription_->CreateTween(gameObject, {}, {}, caller);
    if (!tween) {
        _activeTween = {};
        return _activeTween;
    }
    if (HideDelayOverride_.HasValue()) tween->SetDelay(HideDelayOverride_.Value());
    _activeTween = TweenExtensions::RunTyped(tween);
    _activeTween.AddOnComplete([target = Platform::Ref<Platform::GameObject>(gameObject)] {
        if (target) target->SetActive(false);
    });
    return _activeTween;
}

Platform::Task<> TweenComponent::ActiveTweenLoop() {
    Platform::Ref<TweenComponent> self(this);
    const std::source_location member = std::source_location::current();
    while (self && _isActive && ActiveTweenDescription_) {
        Main::TweenHandle handle = TweenLoopRun::Start(*ActiveTweenDescription_, *this, member);
        _activeTween = handle;
        if (!co_await TweenLoopRun::Await(handle)) co_return;
    }
}

void TweenComponent::CancelTween() { _activeTween.Cancel(); }

void TweenComponent::OnValidate() {
    if (!ShowTweenDescription_ && !HideTweenDescription_ && !ActiveTweenDescription_)
        Core::Logging::KivoLogger::Error("No tween descriptions set on TweenComponent.", GetGameObject());
}

void TweenComponent::OnDestroy() {
    _isActive = false;
    _activeTween.Cancel();
}

}  // namespace Kivo::Systems::TweenSystem::Components
