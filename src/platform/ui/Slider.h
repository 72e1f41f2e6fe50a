#pragma once
// A horizontal slider from 0 to 1: a finger pressing or dragging it sets the value from where it is
// across the slider's rectangle (left edge 0, right edge 1, clamped). Every change of the value
// raises OnValueChanged with the new value, except SetValueWithoutNotify, which code uses to show a
// value it read. A value equal to the current one raises nothing. The fill, when set, is stretched
// from the left edge to the value. Not interactable, pointers change nothing. Main thread.

#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/Selectable.h"

namespace Platform::UI {

class Slider : public Selectable, public IDragHandler {
public:
    float Value() const { return _value; }
    // Clamped to 0..1; raises OnValueChanged when it changes.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }

    // The rectangle whose width runs from 0 to 1 (none: the slider's own).
    void SetFillRect(RectTransform* fill) { _fillRect = fill; UpdateVisuals(); }

    Event<float> OnValueChanged;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void Set(float value, bool notify);
    void UpdateFromPointer(const PointerEventData& eventData);
    void UpdateVisuals();

    float _value = 0;
    Ref<RectTransform> _fillRect;
};

}  // namespace Platform::UI
