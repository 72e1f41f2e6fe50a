/*
 * Routes clicks and setters into Assign, the one place where the state changes.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/PointerEventData.h"

namespace Platform::UI {

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = graphic;
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Toggle::Press() {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::Assign(bool on, bool notify) {
    // Setting the present state raises no event, so a listener may set it back without looping.
    if (on == _isOn) return;
    _isOn = on;
    ShowGraphic();
    // Raised last, so listeners find state and graphic already updated.
    if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* graphic = _graphic.GetOrNull()) graphic->SetEnabled(_isOn);
}

}  // namespace Platform::UI
