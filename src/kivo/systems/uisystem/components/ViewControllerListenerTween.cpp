/*
 * Turns a view controller's visibility changes into tweens on this object. SetParentViewController
 * subscribes to the event, OnVisibilityChanged drops the previous tween, and Play builds and runs
 * the next one. The parent reference and the subscription token belong together and change
 * together.
 */
#include "kivo/systems/uisystem/components/ViewControllerListenerTween.h"

#include "kivo/systems/tweensystem/helpers/TweenExtensions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Kivo::Systems::UISystem::Components {

namespace {
using OptionalFloat = TweenSystem::Helpers::TweenDescription::OptionalFloat;

// An empty value stays empty, while a set value of 0 still counts as an override.
OptionalFloat Override(const Core::Types::Optional::OptionalValue<float>& value) {
    return value.HasValue() ? OptionalFloat(value.Value()) : OptionalFloat();
}
}  // namespace

void ViewControllerListenerTween::SetParentViewController(ViewControllerBase* parent) {
    // Must run before the parent is replaced, since Unsubscribe reaches the old event through
    // ParentViewController_ and the token is valid only there.
    Unsubscribe();
    ParentViewController_ = parent;
    if (parent) _subscription = parent->VisibilityChanged.Add(this, &ViewControllerListenerTween::OnVisibilityChanged);
}

void ViewControllerListenerTween::OnValidate() {
    if (ParentViewController_) return;
    for (const Platform::Transform* t = GetTransform(); t; t = t->Parent()) {
        if (auto* parent = t->GetGameObject()->GetComponent<ViewControllerBase>()) {
            SetParentViewController(parent);
            return;
        }
    }
}

void ViewControllerListenerTween::OnVisibilityChanged(bool isVisible) {
    _tweenHandle.Cancel();
    _tweenHandle = isVisible ? Play(ShowTweenDescription_, true) : Play(HideTweenDescription_, false);
}

TweenSystem::Main::TweenHandle ViewControllerListenerTween::Play(const Description& description, bool applyStart) {
    if (!description) return {};
    std::shared_ptr<TweenSystem::ITween> tween =
        description->CreateTween(GetGameObject(), Override(Duration_), Override(Delay_));
    if (!tween) return {};
    if (applyStart) tween->SetStart();
    return TweenSystem::TweenExtensions::RunTyped(tween);
}

void ViewControllerListenerTween::OnDestroy() {
    _tweenHandle.Cancel();
    Unsubscribe();
}

void ViewControllerListenerTween::Unsubscribe() {
    // A parent destroyed earlier reads as null, so there is no event left to leave and only the
    // token is cleared.
    if (ViewControllerBase* parent = ParentViewController_.GetOrNull()) parent->VisibilityChanged.Remove(_subscription);
    _subscription = {};
}

}  // namespace Kivo::Systems::UISystem::Components
