#pragma once
// The framework's push button for its views: the engine's selectable control with a listener list
// for each pointer and selection event and for the click, a state-change event that reports the
// visual state only when it really changes, and an optional interactable checker, asked only when
// the control itself is interactable. Every listener goes through the safe invocation; the checker
// is called directly.
//
// Only a click of the primary pointer button presses it. Submit presses it and, while it is still
// active and interactable, shows the pressed look, then fades back to the current state after the
// colour fade duration of unscaled time.

#include <functional>

#include "framework/core/tools/SafeListenerExtensions.h"
#include "platform/object/ListenerList.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/ISubmitHandler.h"
#include "platform/ui/Selectable.h"

namespace Velmo::Tamber::View {

class Button : public Platform::UI::Selectable, public Platform::UI::IPointerClickHandler, public Platform::UI::ISubmitHandler {
public:
    enum class State { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    Platform::ListenerList<> ButtonClickEvent;
    Platform::ListenerList<> PointerDownEvent;
    Platform::ListenerList<> PointerUpEvent;
    Platform::ListenerList<> PointerEnterEvent;
    Platform::ListenerList<> PointerExitEvent;
    Platform::ListenerList<> SelectEvent;
    Platform::ListenerList<> DeselectEvent;
    Platform::ListenerList<State> ButtonStateChangedEvent;

    State CurrentState() const { return static_cast<State>(_currentState); }
    bool interactable() const { return IsInteractable(); }
    void SetInteractable(bool interactable) { Selectable::SetInteractable(interactable); }
    // None removes it.
    void SetInteractableChecker(std::function<bool()> interactableFunc) { _interactableFunc = std::move(interactableFunc); }
    // Empties the eight lists; the checker stays.
    void ResetAllListeners();

    bool IsInteractable() const override;

    void OnPointerDown(Platform::UI::PointerEventData& eventData) override;
    void OnPointerUp(Platform::UI::PointerEventData& eventData) override;
    void OnPointerEnter(Platform::UI::PointerEventData& eventData) override;
    void OnPointerExit(Platform::UI::PointerEventData& eventData) override;
    void OnSelect(Platform::UI::BaseEventData& eventData) override;
    void OnDeselect(Platform::UI::BaseEventData& eventData) override;
    void OnPointerClick(Platform::UI::PointerEventData& eventData) override;
    void OnSubmit(Platform::UI::BaseEventData& eventData) override;

protected:
    void Start() override;
    void Update() override;
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    void Press();
    void FinishSubmitFlash();

    std::function<bool()> _interactableFunc;
    SelectionState _currentState = SelectionState::Normal;
    bool _isFlashing = false;
    double _flashStart = 0;
};

}  // namespace Velmo::Tamber::View
