#pragma once
// The transform of a UI element: a rectangle laid out inside its parent's rectangle.
//
// Each edge hangs on an anchor, a point of the parent's rectangle given as a fraction of its size
// (anchorMin for the lower-left edges, anchorMax for the upper-right ones). With the anchors
// together the rectangle has the size sizeDelta; apart, it is sizeDelta larger than the area
// between them. The pivot is the point of the rectangle, as a fraction of its size, that sits at
// anchoredPosition from the anchor reference point (the point between the anchors at the pivot's
// fractions), and about which it rotates and scales. offsetMin and offsetMax are the same layout
// seen as the distances of the lower-left and upper-right corners from their anchors.
//
// The local x and y follow from the layout, so the rectangle keeps its place when its parent's
// rectangle changes. A rect transform whose parent is not a rect transform (or that has none) is
// laid out in a rectangle of RootRectSize with its lower-left corner at the parent's origin; the
// size is zero unless a canvas sets it, for instance to the screen's size.
//
// A new rect transform is 100 × 100 with its anchors and pivot in the middle.

#include <array>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Transform.h"

namespace Platform {

class RectTransform : public Transform {
public:
    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor) { RenderChanges::Set(_anchorMin, anchor); }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor) { RenderChanges::Set(_anchorMax, anchor); }
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) { RenderChanges::Set(_pivot, pivot); }
    Vector2 AnchoredPosition() const { return {_anchoredPosition.x, _anchoredPosition.y}; }
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 size) { RenderChanges::Set(_sizeDelta, size); }

    enum class Axis { Horizontal = 0, Vertical = 1 };
    // The rectangle's width or height becomes size with its anchors as they are: the size delta
    // takes the difference to the anchors' span of the parent.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Setting one corner's offset moves only that corner.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);

    // The rectangle in this transform's own space: its lower-left corner relative to the pivot,
    // its width and height.
    Rect GetRect() const;
    // The same within a parent rectangle the caller already holds (the parent's GetRect, or the
    // root size's rectangle at the top), for a pass over many children of one parent.
    Rect GetRectWithin(const Rect& parentRect) const;
    // The rectangle's corners in the world: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;

    Vector2 RootRectSize() const { return _rootRectSize; }
    void SetRootRectSize(Vector2 size) { RenderChanges::Set(_rootRectSize, size); }

    Vector3 LocalPosition() const override;
    void SetLocalPosition(const Vector3& position) override;

private:
    Rect ParentRect() const;
    // Where anchoredPosition is measured from, in the parent's space.
    Vector2 AnchorReference() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector3 _anchoredPosition;  // z is the local z
    Vector2 _sizeDelta{100, 100};
    Vector2 _rootRectSize;
};

}  // namespace Platform
