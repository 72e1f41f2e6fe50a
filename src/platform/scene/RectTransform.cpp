/*
 * Derives a rectangle from anchors, pivot, size delta and anchored position, asking the parent
 * chain for its rectangle each time and storing no result. Local position is computed from the
 * layout, and setting it solves back for the anchored position, so both directions share
 * AnchorReference.
 */
#include "platform/scene/RectTransform.h"

namespace Platform {

namespace {
Vector2 Lerp(Vector2 from, Vector2 to, Vector2 t) { return from + Vector2::Scale(to - from, t); }
}  // namespace

void RectTransform::SetAnchoredPosition(Vector2 position) {
    RenderChanges::Set(_anchoredPosition, Vector3{position.x, position.y, _anchoredPosition.z});
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Vector2::Scale(_sizeDelta, _pivot); }

void RectTransform::SetOffsetMin(Vector2 offset) {
    // With size 100, pivot 0.5 and position 0 the offset is -50. Setting -30 gives move 20, size
    // 80 and position 10, so the upper edge stays at 50.
    Vector2 move = offset - OffsetMin();
    SetSizeDelta(_sizeDelta - move);
    SetAnchoredPosition(AnchoredPosition() + Vector2::Scale(move, Vector2{1, 1} - _pivot));
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(_sizeDelta, Vector2{1, 1} - _pivot);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    Vector2 move = offset - OffsetMax();
    SetSizeDelta(_sizeDelta + move);
    // The pivot's share of the move keeps the lower-left corner still.
    SetAnchoredPosition(AnchoredPosition() + Vector2::Scale(move, _pivot));
}

Rect RectTransform::GetRect() const { return GetRectWithin(ParentRect()); }

Rect RectTransform::GetRectWithin(const Rect& parentRect) const {
    // On a parent 400 wide, anchors 0.25 and 0.75 with size delta 100 give 100 + 200 = 300; at
    // pivot 0.5 the left edge is -150.
    Vector2 size = _sizeDelta + Vector2::Scale(parentRect.Size(), _anchorMax - _anchorMin);
    Vector2 min = -Vector2::Scale(size, _pivot);
    return {min.x, min.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect rect = GetRect();
    Vector2 min = rect.Min();
    Vector2 max = rect.Max();
    return {TransformPoint({min.x, min.y, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max.x, max.y, 0}),
            TransformPoint({max.x, min.y, 0})};
}

Vector3 RectTransform::LocalPosition() const {
    Vector2 xy = AnchorReference() + AnchoredPosition();
    return {xy.x, xy.y, _anchoredPosition.z};
}

void RectTransform::SetLocalPosition(const Vector3& position) {
    Vector2 anchored = Vector2{position.x, position.y} - AnchorReference();
    RenderChanges::Set(_anchoredPosition, Vector3{anchored.x, anchored.y, position.z});
}

Rect RectTransform::ParentRect() const {
    // Recurses through GetRect until a parent is not a rect transform.
    if (const auto* parent = dynamic_cast<const RectTransform*>(Parent())) return parent->GetRect();
    return {0, 0, _rootRectSize.x, _rootRectSize.y};
}

Vector2 RectTransform::AnchorReference() const {
    Rect parent = ParentRect();
    return parent.Min() + Vector2::Scale(parent.Size(), Lerp(_anchorMin, _anchorMax, _pivot));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect parent = ParentRect();
    Vector2 sizeDelta = _sizeDelta;
    // A width of 300 in a parent 400 wide with anchors 0 and 1 stores -100.
    if (axis == Axis::Horizontal)
        sizeDelta.x = size - parent.width * (_anchorMax.x - _anchorMin.x);
    else
        sizeDelta.y = size - parent.height * (_anchorMax.y - _anchorMin.y);
    SetSizeDelta(sizeDelta);
}

}  // namespace Platform
