#pragma once
// Screen points against UI rectangles. Without a camera a screen point is the world point (x, y)
// of an overlay canvas, and its ray runs along +z; through a camera the ray starts at the
// camera's point for that pixel and runs along the camera's forward axis (the cameras are
// orthographic, so every ray is parallel).

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace Platform {
class Camera;
class RectTransform;
}  // namespace Platform

namespace Platform::UI {

class Canvas;

class RectTransformUtility {
public:
    // Where the screen point's ray meets the rectangle's plane, in the world; false when the ray
    // runs along the plane.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // The same point in the rectangle's own space (relative to its pivot); false too for a
    // rectangle scaled to nothing on x or y.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    // Whether the point lies in the rectangle shrunk by padding (x left, y bottom, z right, w top,
    // in the rectangle's units; negative grows it). The left and lower edges are inside, the
    // right and upper ones outside, so rectangles that share an edge never both hold a point.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                             const Vector4& padding = {});
    // A world point's screen pixel: through the camera, or (x, y) without one.
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
    // The rectangle snapped to the canvas's pixels: no canvas here is pixel-perfect, so it is the
    // rectangle itself (relative to its pivot, in its own units).
    static Rect PixelAdjustRect(const RectTransform& rect, const Canvas& canvas);
};

}  // namespace Platform::UI
