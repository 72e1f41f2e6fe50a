/*
 * Opens the popup with its tweens and closes it on an interaction, once a delay has passed. OnShow
 * starts a coroutine tied to the visibility token; when its wait ends it subscribes to the global
 * interaction event, whose handler hides the popup. The _subscribed flag pairs each Add with one
 * Remove, so the touch, hide and destroy paths can each call Unsubscribe in any order.
 */
#include "game/ui/viewcontrollers/InfoViewController.h"

#include "kivo/systems/inputsystem/InputAdmin.h"
#include "kivo/systems/tweensystem/components/GenericTweenComponentParentExtensions.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/OperationCanceledException.h"

namespace ZuvodoRazidav::UI::ViewControllers {

using Kivo::Systems::InputSystem::InputAdmin;
using Kivo::Systems::TweenSystem::Components::GenericTweenComponentParentExtensions;

void InfoViewController::Initialize() { GenericTweenComponentParentExtensions::InitializeForTweenSetActive(GetGameObject()); }

void InfoViewController::OnShow() {
    GenericTweenComponentParentExtensions::TryTweenSetActive(GetGameObject(), true, true, true);
    SubscribeAfterDelay(VisibilityCancellationToken()).Forget();
}

Platform::Task<> InfoViewController::SubscribeAfterDelay(Platform::CancellationToken token) {
    try {
        // Dividing by 1000.0 converts milliseconds to seconds in floating point: 1000 gives 1.0.
        co_await Platform::Delay(INITIAL_DELAY_MS / 1000.0, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update,
                                 token);
    } catch (const Platform::OperationCanceledException&) {
        // Leaves without subscribing; otherwise a touch after the hide would call HideSelf on a
        // popup that is no longer shown.
        co_return;
    }
    if (!_subscribed) {
        InputAdmin::AnyInteraction.Add(this, &InfoViewController::OnAnyInteraction);
        _subscribed = true;
    }
}

void InfoViewController::OnAnyInteraction() {
    // Unsubscribing first keeps a further interaction from asking for the hide again.
    Unsubscribe();
    HideSelf();
}

void InfoViewController::OnHide() {
    GenericTweenComponentParentExtensions::TryTweenCancel(GetGameObject());
    Unsubscribe();
}

void InfoViewController::Unsubscribe() {
    if (_subscribed) InputAdmin::AnyInteraction.Remove(this, &InfoViewController::OnAnyInteraction);
    _subscribed = false;
}

void InfoViewController::OnDestroy() {
    // The event holds a handler bound to this object, so it must be removed before the object
    // goes, even if no hide came first.
    Unsubscribe();
    ViewController<>::OnDestroy();
}

}  // namespace ZuvodoRazidav::UI::ViewControllers
