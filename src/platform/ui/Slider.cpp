/*
 * Maps a pointer position to a value and the value to the fill's anchors. Presses and drags both
 * pass through UpdateFromPointer to Set, the one place that clamps, stores, redraws and notifies.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/RectTransformUtility.h"

namespace Platform::UI {

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    UpdateFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) { UpdateFromPointer(eventData); }

void Slider::UpdateFromPointer(const PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable() || eventData.button != PointerEventData::InputButton::Left) return;
    auto* rect = dynamic_cast<RectTransform*>(GetTransform());
    if (!rect) return;
    // Through the camera of the raycaster that found the slider (none on an overlay canvas).
    const BaseRaycaster* raycaster = eventData.pointerPressRaycast.module.GetOrNull();
    const Camera* camera = raycaster ? raycaster->EventCamera() : nullptr;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, eventData.position, camera, local)) return;
    const Rect area = rect->GetRect();
    if (area.width <= 0) return;
    // area.x is the left edge relative to the pivot: with a width of 200 and a centred pivot it is
    // -100, so a local x of 50 gives 150 / 200 = 0.75.
    SetValue((local.x - area.x) / area.width);
}

void Slider::Set(float value, bool notify) {
    value = std::clamp(value, 0.0f, 1.0f);
    // Compared after clamping, so dragging on beyond an end raises nothing more.
    if (value == _value) return;
    _value = value;
    UpdateVisuals();
    if (notify) OnValueChanged.Invoke(value);
}

void Slider::UpdateVisuals() {
    RectTransform* fill = _fillRect.GetOrNull();
    if (!fill) return;
    fill->SetAnchorMin({0, fill->AnchorMin().y});
    fill->SetAnchorMax({_value, fill->AnchorMax().y});
}

}  // namespace Platform::UI
