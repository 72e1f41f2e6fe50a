/*
 * Turns pointer and selection events into a tint on the target graphic. The handlers only record
 * flags; currentSelectionState ranks them into one state, and DoStateTransition looks up that
 * state's colour and starts the fade. Events go through a check that the control is active and
 * interactable, while property changes and enabling call DoStateTransition directly, so the
 * Disabled tint can appear too.
 */
#include "platform/ui/Selectable.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"

namespace Platform::UI {

namespace {
using InputButton = PointerEventData::InputButton;

// Alpha is scaled along with the colour, so a multiplier of 0.5 also halves the opacity.
Color Scaled(const Color& color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a * factor};
}

bool IsSelected(const GameObject* object) {
    EventSystem* eventSystem = EventSystem::Current();
    return eventSystem && object && eventSystem->GetCurrentSelectedGameObject() == object;
}
}  // namespace

void Selectable::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    _interactable = interactable;
    // The flag is already off here, so a deselect event raised by this call starts no fade of its
    // own; OnSetProperty below does it. IsSelected has made sure that there is a current event
    // system.
    if (!interactable && IsSelected(GetGameObject())) EventSystem::Current()->SetSelectedGameObject(nullptr);
    OnSetProperty();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = graphic;
    OnSetProperty();
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    OnSetProperty();
}

void Selectable::OnSetProperty() { DoStateTransition(currentSelectionState(), false); }

void Selectable::Awake() {
    if (!_targetGraphic.IsSet() && GetGameObject()) _targetGraphic = GetGameObject()->GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    // Disabling cleared the flag, but the event system may still hold this object as its
    // selection.
    if (IsSelected(GetGameObject())) _hasSelection = true;
    _isPointerDown = false;
    DoStateTransition(currentSelectionState(), true);
}

void Selectable::OnDisable() { InstantClearState(); }

void Selectable::InstantClearState() {
    _isPointerInside = false;
    _isPointerDown = false;
    _hasSelection = false;
    // Goes straight to the tween, since DoStateTransition does nothing for an object that is not
    // active.
    StartColorTween(Graphic::White, true);
}

// The order of the tests is the priority: a selected control with the pointer over it reads
// Selected, and Pressed while the button is down.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_isPointerDown) return SelectionState::Pressed;
    if (_hasSelection) return SelectionState::Selected;
    if (_isPointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransitionToSelectionState() {
    // The flags keep changing while the control is not interactable, so turning it on again shows
    // the state they have reached by then.
    if (!IsActive() || !IsInteractable()) return;
    DoStateTransition(currentSelectionState(), false);
}

Color Selectable::StateColor(SelectionState state) const {
    switch (state) {
        case SelectionState::Normal: return _colors.normalColor;
        case SelectionState::Highlighted: return _colors.highlightedColor;
        case SelectionState::Pressed: return _colors.pressedColor;
        case SelectionState::Selected: return _colors.selectedColor;
        case SelectionState::Disabled: return _colors.disabledColor;
    }
    return _colors.normalColor;
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    GameObject* object = GetGameObject();
    if (!object || !object->ActiveInHierarchy()) return;
    StartColorTween(Scaled(StateColor(state), _colors.colorMultiplier), instant);
}

void Selectable::StartColorTween(const Color& target, bool instant) {
    Graphic* graphic = _targetGraphic.GetOrNull();
    if (!graphic) return;
    graphic->CrossFadeColor(target, instant ? 0.0f : _colors.fadeDuration, true, true);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    EventSystem* eventSystem = EventSystem::Current();
    if (IsInteractable() && eventSystem) eventSystem->SetSelectedGameObject(GetGameObject(), &eventData);
    // Set even when the control is not interactable; the evaluation below then leaves the tint as
    // it is.
    _isPointerDown = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    _isPointerDown = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _isPointerInside = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _isPointerInside = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    _hasSelection = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    _hasSelection = false;
    EvaluateAndTransitionToSelectionState();
}

}  // namespace Platform::UI
