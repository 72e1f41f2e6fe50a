/*
 * Moves a scroll view's content in answer to drags, wheel steps, its own glide and calls that set
 * a position. Each axis is reduced to one number, the content's lower edge in the viewport's
 * space: TryGetExtent measures it, Bounds gives its allowed range and MoveContent turns the wanted
 * change into an anchored position. Drag events move the content at once; LateUpdate then tracks
 * the drag's speed, or glides when there is no drag, and raises the change event last. OnDrag
 * depends on the starting points that an accepted OnBeginDrag has stored.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransformUtility.h"

namespace Platform::UI {

namespace {

float& On(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Critically damped spring towards a target, reaching it in about smoothTime seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // A smooth time of 0 would divide by zero below; the floor makes the spring all but instant
    // instead.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True when the step has carried past the target, from either side: the spring then ends
    // exactly on it, at rest.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

// Resistance of an elastic overshoot: it never reaches the viewport's size.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // With a view of 100, an overshoot of 100 gives (1 - 1 / 1.55) * 100, about 35.5; the sign of
    // the overshoot is kept.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = _viewport.GetOrNull()) return viewport;
    return dynamic_cast<RectTransform*>(GetTransform());
}

bool ScrollRect::TryGetExtent(int axis, Extent& extent) const {
    RectTransform* content = _content.GetOrNull();
    RectTransform* viewport = Viewport();
    if (!content || !viewport) return false;
    const std::array<Vector3, 4> corners = content->GetWorldCorners();
    const auto along = [&](const Vector3& corner) {
        const Vector3 local = viewport->InverseTransformPoint(corner);
        return axis == 0 ? local.x : local.y;
    };
    float lo = along(corners[0]);
    float hi = lo;
    for (const Vector3& corner : corners) {
        lo = std::min(lo, along(corner));
        hi = std::max(hi, along(corner));
    }
    const Rect view = viewport->GetRect();
    extent = {lo, hi - lo, axis == 0 ? view.x : view.y, axis == 0 ? view.width : view.height};
    return true;
}

// Content 300 long in a view of 100 that starts at -50 has 200 hidden, so its lower edge may lie
// from -250 to -50. Content 60 long has one place: -50 horizontally, but -50 + 40 = -10
// vertically, which puts its top on the view's top at 50. lo is never above hi, as std::clamp
// requires.
void ScrollRect::Bounds(int axis, const Extent& extent, float& lo, float& hi) {
    const float hidden = extent.Hidden();
    if (hidden >= 0) {
        lo = extent.viewMin - hidden;
        hi = extent.viewMin;
        return;
    }
    lo = hi = axis == 0 ? extent.viewMin : extent.viewMin - hidden;
}

// Signed: negative below the range, positive above it, so subtracting the result from contentMin
// gives the nearest allowed edge.
float ScrollRect::Overshoot(int axis, const Extent& extent, float contentMin) {
    float lo = 0;
    float hi = 0;
    Bounds(axis, extent, lo, hi);
    if (contentMin < lo) return contentMin - lo;
    if (contentMin > hi) return contentMin - hi;
    return 0;
}

float ScrollRect::NormalizedPosition(int axis) const {
    Extent extent;
    if (!TryGetExtent(axis, extent)) return 0;
    if (extent.Hidden() <= 0) return axis == 0 ? 0.0f : 1.0f;
    // With 200 hidden, the view starting at -50 and the content at -100, this is 50 / 200 = 0.25.
    // The check above keeps the divisor positive.
    return (extent.viewMin - extent.contentMin) / extent.Hidden();
}

void ScrollRect::SetNormalizedPosition(int axis, float position) {
    Extent extent;
    if (!TryGetExtent(axis, extent)) return;
    float wanted = 0;
    if (extent.Hidden() > 0) {
        wanted = extent.viewMin - position * extent.Hidden();
    } else {
        float hi = 0;
        // Both ends of the range are the same for content that fits, so wanted receives its one
        // resting place whatever the position.
        Bounds(axis, extent, wanted, hi);
    }
    Vector2 delta;
    On(delta, axis) = wanted - extent.contentMin;
    MoveContent(delta);
}

void ScrollRect::ScrollToTop() {
    RectTransform* content = _content.GetOrNull();
    RectTransform* viewport = Viewport();
    if (!content || !viewport) return;
    float top = viewport->InverseTransformPoint(content->GetWorldCorners()[0]).y;
    for (const Vector3& corner : content->GetWorldCorners()) top = std::max(top, viewport->InverseTransformPoint(corner).y);
    const Rect view = viewport->GetRect();
    MoveContent({0, view.y + view.height - top});
}

void ScrollRect::MoveContent(Vector2 delta) {
    RectTransform* content = _content.GetOrNull();
    RectTransform* viewport = Viewport();
    if (!content || !viewport || (delta.x == 0 && delta.y == 0)) return;
    // Viewport space to the content's parent space, through the world.
    const Vector3 from = viewport->TransformPoint({0, 0, 0});
    // Two points are carried over and subtracted, which cancels the translation and leaves
    // rotation and scale: a delta of 10 under an unscaled viewport becomes 5 in a parent scaled by
    // 2.
    const Vector3 to = viewport->TransformPoint({delta.x, delta.y, 0});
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

float ScrollRect::Restricted(int axis, const Extent& extent, float wanted) const {
    float lo = 0;
    float hi = 0;
    Bounds(axis, extent, lo, hi);
    switch (_movementType) {
        case MovementType::Clamped: return std::clamp(wanted, lo, hi);
        case MovementType::Elastic: {
            const float over = Overshoot(axis, extent, wanted);
            return over == 0 ? wanted : wanted - over + RubberDelta(over, extent.viewSize);
        }
        case MovementType::Unrestricted: break;
    }
    return wanted;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    // The pointer test comes last, so _pointerStart is written only once the other conditions
    // hold.
    _dragging = IsActiveAndEnabled() && (_horizontal || _vertical) &&
                eventData.button == PointerEventData::InputButton::Left && Content() &&
                PointerInViewport(eventData, _pointerStart);
    if (!_dragging) return;
    _velocity = {};
    for (int axis = 0; axis < 2; ++axis) {
        Extent extent;
        if (!TryGetExtent(axis, extent)) continue;
        On(_contentStartMin, axis) = extent.contentMin;
        On(_lastContentMin, axis) = extent.contentMin;
    }
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    Vector2 pointer;
    if (!_dragging || !IsActiveAndEnabled() || !PointerInViewport(eventData, pointer)) return;
    Vector2 delta;
    for (int axis = 0; axis < 2; ++axis) {
        Extent extent;
        if (!Moves(axis) || !TryGetExtent(axis, extent)) continue;
        // Measured from the start of the drag and not from the last event, so elastic resistance
        // does not build on itself and moving the pointer back retraces the path.
        const float wanted = On(_contentStartMin, axis) + On(pointer, axis) - On(_pointerStart, axis);
        On(delta, axis) = Restricted(axis, extent, wanted) - extent.contentMin;
    }
    MoveContent(delta);
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActiveAndEnabled()) return;
    Vector2 delta = eventData.scrollDelta;
    // Wheel up moves the content down to show what lies above; a one-axis view takes either wheel.
    delta.y = -delta.y;
    if (_vertical && !_horizontal && std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    if (_horizontal && !_vertical && std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    Vector2 move;
    for (int axis = 0; axis < 2; ++axis) {
        Extent extent;
        if (!Moves(axis) || !TryGetExtent(axis, extent)) continue;
        const float wanted = extent.contentMin + On(delta, axis) * _scrollSensitivity;
        const float bounded =
            _movementType == MovementType::Unrestricted ? wanted : [&] {
                float lo = 0;
                float hi = 0;
                Bounds(axis, extent, lo, hi);
                return std::clamp(wanted, lo, hi);
            }();
        On(move, axis) = bounded - extent.contentMin;
    }
    MoveContent(move);
}

void ScrollRect::Glide(int axis, float dt) {
    Extent extent;
    if (!TryGetExtent(axis, extent)) return;
    float& velocity = On(_velocity, axis);
    const float over = Overshoot(axis, extent, extent.contentMin);
    float position = extent.contentMin;
    if (_movementType == MovementType::Elastic && over != 0) {
        float& spring = On(_springVelocity, axis);
        // The spring starts each frame from the current velocity, so a flick that runs past the
        // edge carries its speed into the pull back.
        spring = velocity;
        position = SmoothDamp(position, position - over, spring, _elasticity, dt);
        velocity = std::abs(spring) < 1 ? 0.0f : spring;
    } else if (_inertia) {
        // Raising the rate to dt makes the slowdown independent of the frame rate: at 0.135, 13.5%
        // of the speed is left after one second. Below 1 unit per second it counts as stopped.
        velocity *= std::pow(_decelerationRate, dt);
        if (std::abs(velocity) < 1) velocity = 0;
        position += velocity * dt;
    } else {
        // Without inertia, a velocity left by a drag or set by a caller is dropped before it moves
        // anything.
        velocity = 0;
    }
    // A clamped view stops its own glide at the edges; a caller's deliberate overshoot stays.
    if (_movementType == MovementType::Clamped && position != extent.contentMin) {
        const float bounded = Restricted(axis, extent, position);
        if (bounded != position) velocity = 0;
        position = bounded;
    }
    Vector2 delta;
    On(delta, axis) = position - extent.contentMin;
    MoveContent(delta);
}

void ScrollRect::LateUpdate() {
    const float dt = static_cast<float>(Time::UnscaledDeltaTime());
    if (!Content() || dt <= 0) return;
    for (int axis = 0; axis < 2; ++axis) {
        Extent extent;
        if (!TryGetExtent(axis, extent)) continue;
        if (_dragging && Moves(axis)) {
            // Velocity follows the drag smoothly, so a flick keeps its speed after release.
            const float current = (extent.contentMin - On(_lastContentMin, axis)) / dt;
            float& velocity = On(_velocity, axis);
            // At a dt of 0.02 the velocity covers a fifth of the gap to the current speed; from
            // 0.1 seconds up it takes that speed outright.
            velocity += (current - velocity) * std::min(1.0f, dt * 10);
        } else if (Moves(axis)) {
            Glide(axis, dt);
        }
        // Read again because Glide may have moved the content; the next frame's drag speed is
        // measured from here.
        if (TryGetExtent(axis, extent)) On(_lastContentMin, axis) = extent.contentMin;
    }
    RaiseIfMoved();
}

void ScrollRect::RaiseIfMoved() {
    const Vector2 now = NormalizedPositionXY();
    if (now.x == _reported.x && now.y == _reported.y) return;
    // Stored before the listeners run, so if one of them moves the content, the next LateUpdate
    // sees the difference and raises again.
    _reported = now;
    OnValueChanged.Invoke(now);
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = {};
}

}  // namespace Platform::UI
