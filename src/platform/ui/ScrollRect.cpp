#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <array>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransformUtility.h"

namespace Platform::UI {

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = _viewport.GetOrNull()) return viewport;
    return dynamic_cast<RectTransform*>(GetTransform());
}

bool ScrollRect::TryGetExtent(Extent& extent) const {
    RectTransform* content = _content.GetOrNull();
    RectTransform* viewport = Viewport();
    if (!content || !viewport) return false;
    const std::array<Vector3, 4> corners = content->GetWorldCorners();
    float minX = viewport->InverseTransformPoint(corners[0]).x;
    float maxX = minX;
    for (const Vector3& corner : corners) {
        const float x = viewport->InverseTransformPoint(corner).x;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
    }
    const Rect view = viewport->GetRect();
    extent = {minX, maxX - minX, view.x, view.width};
    return true;
}

float ScrollRect::HorizontalNormalizedPosition() const {
    Extent extent;
    if (!TryGetExtent(extent) || extent.Hidden() <= 0) return 0;
    return (extent.viewMin - extent.contentMin) / extent.Hidden();
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    Extent extent;
    if (!TryGetExtent(extent)) return;
    const float hidden = std::max(extent.Hidden(), 0.0f);
    MoveContent(extent.viewMin - position * hidden - extent.contentMin);
}

void ScrollRect::ScrollToTop() {
    RectTransform* content = _content.GetOrNull();
    RectTransform* viewport = Viewport();
    if (!content || !viewport) return;
    float top = viewport->InverseTransformPoint(content->GetWorldCorners()[0]).y;
    for (const Vector3& corner : content->GetWorldCorners()) top = std::max(top, viewport->InverseTransformPoint(corner).y);
    const Rect view = viewport->GetRect();
    const float dy = view.y + view.height - top;
    if (dy == 0) return;
    const Vector3 from = viewport->TransformPoint({0, 0, 0});
    const Vector3 to = viewport->TransformPoint({0, dy, 0});
    Transform* parent = content->Parent();
    const Vector3 local = parent ? parent->InverseTransformPoint(to) - parent->InverseTransformPoint(from) : to - from;
    const Vector2 anchored = content->AnchoredPosition();
    content->SetAnchoredPosition({anchored.x, anchored.y + local.y});
}

void ScrollRect::MoveContent(float dx) {
    RectTransform* content = _content.GetOrNull();
    RectTransform* viewport = Viewport();
    if (!content || !viewport || dx == 0) return;
    // Viewport space to the content's parent space, through the world.
    const Vector3 from = viewport->TransformPoint({0, 0, 0});
    const Vector3 to = viewport->TransformPoint({dx, 0, 0});
    Transform* parent = content->Parent();
    const Vector3 local = parent ? parent->InverseTransformPoint(to) - parent->InverseTransformPoint(from) : to - from;
    const Vector2 anchored = content->AnchoredPosition();
    content->SetAnchoredPosition({anchored.x + local.x, anchored.y + local.y});
}

bool ScrollRect::PointerInViewport(const PointerEventData& eventData, Vector2& local) const {
    RectTransform* viewport = Viewport();
    return viewport &&
           RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewport, eventData.position, nullptr, local);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    Extent extent;
    _dragging = _horizontal && eventData.button == PointerEventData::InputButton::Left && TryGetExtent(extent) &&
                PointerInViewport(eventData, _pointerStart);
    if (_dragging) _contentStartMin = extent.contentMin;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    Extent extent;
    Vector2 pointer;
    if (!_dragging || !TryGetExtent(extent) || !PointerInViewport(eventData, pointer)) return;
    // Clamped: the left edge stays between the viewport's left edge and where the right edges meet.
    const float hidden = std::max(extent.Hidden(), 0.0f);
    const float wanted =
        std::clamp(_contentStartMin + pointer.x - _pointerStart.x, extent.viewMin - hidden, extent.viewMin);
    MoveContent(wanted - extent.contentMin);
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

}  // namespace Platform::UI
