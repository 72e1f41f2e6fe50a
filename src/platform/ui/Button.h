#pragma once
// The engine's standard button: a Selectable that raises onClick when the primary pointer button
// clicks it (pressed and released on it) while it is active and interactable. Tests and scripts
// that click it without a pointer call Press.

#include "platform/object/Event.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"

namespace Platform::UI {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // A click as a pointer gives it: nothing unless the button is active and interactable.
    void Press();
};

}  // namespace Platform::UI
