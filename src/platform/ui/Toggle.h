#pragma once
// A switch the player clicks on and off: a Selectable whose click (the primary button pressed and
// released on it, while active and interactable) flips IsOn and raises onValueChanged with the new
// state. Its graphic (a check mark), when set, is shown only while it is on. SetIsOnWithoutNotify
// changes the state without raising the event.

#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"

namespace Platform::UI {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on) { Assign(on, true); }
    void SetIsOnWithoutNotify(bool on) { Assign(on, false); }

    Graphic* GetGraphic() const { return _graphic.GetOrNull(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;
    // A click as a pointer gives it: nothing unless the toggle is active and interactable.
    void Press();

private:
    void Assign(bool on, bool notify);
    void ShowGraphic();

    bool _isOn = false;
    Ref<Graphic> _graphic;
};

}  // namespace Platform::UI
