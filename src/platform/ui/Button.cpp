/*
 * Turns a left-button click or a direct Press into onClick, with Press checking the button's state
 * for both.
 */
#include "platform/ui/Button.h"

#include "platform/ui/PointerEventData.h"

namespace Platform::UI {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace Platform::UI
