#pragma once
// A scroll view: a content rectangle moved inside a viewport rectangle. Only horizontal
// scrolling is offered, clamped: the content never leaves the viewport's edges while dragged.
//
// The normalised horizontal position says where the content stands: 0 with its left edge on the
// viewport's left edge, 1 with its right edge on the viewport's right edge. Content that fits in
// the viewport reads 0, and setting any position puts its left edge on the viewport's left edge.
// Setting is not clamped (a caller may overshoot on purpose); dragging is.
//
// The viewport is the scroll view's own rectangle unless another is set. Geometry is read from
// the rectangles' world corners, so any pivot, anchors and scale of the content work. Without
// content (or once it is destroyed) the position reads 0 and setting it does nothing.
// Main thread.

#include "platform/math/Vector2.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"

namespace Platform::UI {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    RectTransform* Content() const { return _content.GetOrNull(); }
    void SetContent(RectTransform* content) { _content = content; }
    // The set viewport while it lives, else this object's rectangle.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }

    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position);
    // Puts the content's top edge on the viewport's top edge (the start of a list read downwards).
    void ScrollToTop();

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    // The content's and the viewport's left edge and width in the viewport's own space.
    struct Extent {
        float contentMin = 0;
        float contentWidth = 0;
        float viewMin = 0;
        float viewWidth = 0;
        float Hidden() const { return contentWidth - viewWidth; }
    };
    bool TryGetExtent(Extent& extent) const;
    // Moves the content by dx along the viewport's x axis.
    void MoveContent(float dx);
    bool PointerInViewport(const PointerEventData& eventData, Vector2& local) const;

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _dragging = false;
    Vector2 _pointerStart;
    float _contentStartMin = 0;
};

}  // namespace Platform::UI
