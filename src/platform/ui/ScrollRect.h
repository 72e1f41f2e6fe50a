#pragma once
// A scroll view: a content rectangle moved inside a viewport rectangle, along x, y or both.
//
// A normalised position says where the content stands on an axis: horizontally 0 with its left
// edge on the viewport's left edge and 1 with its right edge on the viewport's right edge;
// vertically 0 with its bottom edge on the viewport's bottom and 1 with its top on the top.
// Content that fits in the viewport reads 0 (1 vertically), and setting any position puts its
// left (top) edge on the viewport's. Setting is not clamped (a caller may overshoot on purpose);
// dragging follows the movement type: clamped stops at the edges, elastic lets the content
// overshoot with growing resistance and springs back, unrestricted lets it go anywhere.
//
// After a drag the content keeps moving with inertia, slowing by the deceleration rate each
// second. OnValueChanged is raised late in the frame whenever the content has moved since the
// last raise, programmatic moves included. A disabled scroll view takes no drags or scrolls.
//
// The viewport is the scroll view's own rectangle unless another is set. Geometry is read from
// the rectangles' world corners, so any pivot, anchors and scale of the content work. Without
// content (or once it is destroyed) the positions read 0 and setting them does nothing.
// Main thread.

#include "platform/math/Vector2.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IScrollHandler.h"

namespace Platform::UI {

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    // Raised with the normalised position (x, y).
    Event<Vector2> OnValueChanged;

    RectTransform* Content() const { return _content.GetOrNull(); }
    void SetContent(RectTransform* content) { _content = content; }
    // The set viewport while it lives, else this object's rectangle.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool vertical) { _vertical = vertical; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float sensitivity) { _scrollSensitivity = sensitivity; }
    // Units per second of the content, in the viewport's space.
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }

    float HorizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    float VerticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }
    Vector2 NormalizedPositionXY() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }
    // Puts the content's top edge on the viewport's top edge (the start of a list read downwards).
    void ScrollToTop();

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    // The content's and the viewport's lower edge and size on one axis, in the viewport's space.
    struct Extent {
        float contentMin = 0;
        float contentSize = 0;
        float viewMin = 0;
        float viewSize = 0;
        float Hidden() const { return contentSize - viewSize; }
    };
    bool TryGetExtent(int axis, Extent& extent) const;
    bool Moves(int axis) const { return axis == 0 ? _horizontal : _vertical; }
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float position);
    // The allowed range of the content's lower edge: short content rests on the left or at the top.
    static void Bounds(int axis, const Extent& extent, float& lo, float& hi);
    // How far the content's lower edge lies beyond its allowed range (0 inside).
    static float Overshoot(int axis, const Extent& extent, float contentMin);
    float Restricted(int axis, const Extent& extent, float wanted) const;
    void Glide(int axis, float dt);
    // Moves the content by delta along the viewport's axes.
    void MoveContent(Vector2 delta);
    bool PointerInViewport(const PointerEventData& eventData, Vector2& local) const;
    void RaiseIfMoved();

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = false;
    MovementType _movementType = MovementType::Clamped;
    float _elasticity = 0.1f;
    bool _inertia = false;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 1;
    bool _dragging = false;
    Vector2 _pointerStart;
    Vector2 _contentStartMin;
    Vector2 _velocity;
    Vector2 _springVelocity;
    Vector2 _lastContentMin;
    Vector2 _reported{-1e30f, -1e30f};
};

}  // namespace Platform::UI
