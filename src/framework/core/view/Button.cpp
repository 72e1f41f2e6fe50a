/*
 * Passes pointer and selection events to the base control first, so the button's own listeners run
 * after it has handled them. Clicks and submits share Press, which checks that the button may act.
 * Submit also starts a timed flash that Update ends, and its state changes go through
 * DoStateTransition.
 */
#include "framework/core/view/Button.h"

#include "platform/loop/Time.h"
#include "platform/ui/PointerEventData.h"

namespace Velmo::Tamber::View {

using Tools::SafeListenerExtensions;

void Button::ResetAllListeners() {
    ButtonClickEvent.Clear();
    PointerDownEvent.Clear();
    PointerUpEvent.Clear();
    PointerEnterEvent.Clear();
    PointerExitEvent.Clear();
    SelectEvent.Clear();
    DeselectEvent.Clear();
    ButtonStateChangedEvent.Clear();
}

bool Button::IsInteractable() const {
    // The checker runs on each query that passes the base check, and an exception from it reaches
    // the caller.
    return Selectable::IsInteractable() && (!_interactableFunc || _interactableFunc());
}

void Button::OnPointerDown(Platform::UI::PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    SafeListenerExtensions::SafeInvoke(PointerDownEvent);
}

void Button::OnPointerUp(Platform::UI::PointerEventData& eventData) {
    Selectable::OnPointerUp(eventData);
    SafeListenerExtensions::SafeInvoke(PointerUpEvent);
}

void Button::OnPointerEnter(Platform::UI::PointerEventData& eventData) {
    Selectable::OnPointerEnter(eventData);
    SafeListenerExtensions::SafeInvoke(PointerEnterEvent);
}

void Button::OnPointerExit(Platform::UI::PointerEventData& eventData) {
    Selectable::OnPointerExit(eventData);
    SafeListenerExtensions::SafeInvoke(PointerExitEvent);
}

void Button::OnSelect(Platform::UI::BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    SafeListenerExtensions::SafeInvoke(SelectEvent);
}

void Button::OnDeselect(Platform::UI::BaseEventData& eventData) {
    Selectable::OnDeselect(eventData);
    SafeListenerExtensions::SafeInvoke(DeselectEvent);
}

void Button::OnPointerClick(Platform::UI::PointerEventData& eventData) {
    if (eventData.button != Platform::UI::PointerEventData::InputButton::Left) return;
    Press();
}

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    SafeListenerExtensions::SafeInvoke(ButtonClickEvent);
}

void Button::OnSubmit(Platform::UI::BaseEventData&) {
    Press();
    // Checked again because a click listener may have just disabled or deactivated the button.
    if (!IsActive() || !IsInteractable()) return;
    DoStateTransition(SelectionState::Pressed, false);
    _isFlashing = true;
    // A second submit during the flash restarts its time.
    _flashStart = Platform::Time::UnscaledTime();
    // Without a fade the look is restored at once, not at the next Update.
    if (Colors().fadeDuration <= 0) FinishSubmitFlash();
}

void Button::Update() {
    if (_isFlashing && Platform::Time::UnscaledTime() - _flashStart >= Colors().fadeDuration) FinishSubmitFlash();
}

void Button::FinishSubmitFlash() {
    _isFlashing = false;
    // Uses the state as it is now, which may have changed during the flash.
    DoStateTransition(currentSelectionState(), false);
}

void Button::DoStateTransition(SelectionState state, bool instant) {
    // The base gets repeated states too; only the event is filtered.
    Selectable::DoStateTransition(state, instant);
    if (state == _currentState) return;
    // Stored before the listeners run, so CurrentState is already new inside them and a nested
    // transition to the same state raises nothing.
    _currentState = state;
    SafeListenerExtensions::SafeInvoke(ButtonStateChangedEvent, static_cast<State>(state));
}

void Button::Start() {
    Selectable::Start();
    // Takes the starting state without raising the event.
    _currentState = currentSelectionState();
}

}  // namespace Velmo::Tamber::View
