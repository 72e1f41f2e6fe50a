#pragma once
// The base of the UI controls a pointer can press: the interactable flag, the target graphic whose
// tint shows the control's state, and the state itself.
//
// The state, from the first that holds: Disabled (not interactable), Pressed (the primary pointer
// button is down on it), Selected (it is the event system's selected object), Highlighted (a
// pointer is over it), Normal. Each pointer or selection event re-evaluates it while the control
// is active and interactable, and cross-fades the target graphic's tint to the state's colour of
// the ColorBlock times its multiplier, over fadeDuration seconds of unscaled time. Enabling shows
// the state at once; disabling forgets pointer and selection and sets the tint to white at once.
// A press of the primary button makes the control the selected object when it is interactable.
// Without a target graphic set, the first graphic on its object is taken when it awakes.
// Subclasses hook the first run (Start) and the submit action (ISubmitHandler) themselves.

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IDeselectHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/ISelectHandler.h"

namespace Platform::UI {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    // Every check of the control asks this, so a subclass may add its own condition.
    virtual bool IsInteractable() const { return _interactable; }
    // Turning it off also clears the selection when this control holds it.
    void SetInteractable(bool interactable);

    Graphic* TargetGraphic() const { return _targetGraphic.GetOrNull(); }
    void SetTargetGraphic(Graphic* graphic);

    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);

    // Enabled on an active object.
    bool IsActive() const { return IsActiveAndEnabled(); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    SelectionState currentSelectionState() const;
    // Fades (or, when instant, sets) the target graphic's tint to the state's colour; nothing
    // while the object is not active.
    virtual void DoStateTransition(SelectionState state, bool instant);

private:
    void EvaluateAndTransitionToSelectionState();
    void OnSetProperty();
    void InstantClearState();
    void StartColorTween(const Color& target, bool instant);
    Color StateColor(SelectionState state) const;

    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    ColorBlock _colors;
    bool _isPointerInside = false;
    bool _isPointerDown = false;
    bool _hasSelection = false;
};

}  // namespace Platform::UI
