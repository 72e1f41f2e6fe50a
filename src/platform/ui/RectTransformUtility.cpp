/*
 * Maps screen points onto a rectangle's plane and world points to the screen. The tests build on
 * one another: containment asks for the local point, which asks for the world point where the
 * screen ray meets the plane, and a failure at any step comes back as false. A null camera means
 * that world x and y are already screen pixels, in both directions.
 */
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/math/Rect.h"
#include "platform/render/Camera.h"
#include "platform/scene/RectTransform.h"

namespace Platform::UI {

namespace {
constexpr Vector3 Forward{0, 0, 1};

struct Ray {
    Vector3 origin;
    Vector3 direction;
};

Ray ScreenRay(Vector2 screenPoint, const Camera* camera) {
    if (!camera) return {{screenPoint.x, screenPoint.y, 0}, Forward};
    return {camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0}),
            camera->GetTransform()->TransformDirection(Forward)};
}
}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    const Ray ray = ScreenRay(screenPoint, camera);
    const Vector3 normal = rect.TransformDirection(Forward);
    const float facing = Vector3::Dot(ray.direction, normal);
    // A ray almost parallel to the plane has no usable crossing, and the division below would blow
    // up. The output is left unset.
    if (std::fabs(facing) < 1e-6f) return false;
    // Distance along the ray to the plane: from z 0 looking along +z at a plane at z 10, 10 / 1 =
    // 10. It may be negative, as the ray is treated as a full line.
    const float along = Vector3::Dot(rect.Position() - ray.origin, normal) / facing;
    worldPoint = ray.origin + ray.direction * along;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    // A rectangle scaled flat has no inside; mapping back would put every point at its pivot.
    const Vector3 scale = rect.LossyScale();
    if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f) return false;
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    const Vector3 local = rect.InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera, const Vector4& padding) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    const Rect r = rect.GetRect();
    // Padding moves the edges inward: x left, y bottom, z right, w top. The lower edges belong to
    // the rectangle and the upper ones do not, so two that share an edge do not both claim a point
    // on it. From x 0 with width 100, padding 10 and 20 leaves 10 up to, but not including, 80.
    return local.x >= r.x + padding.x && local.x < r.x + r.width - padding.z && local.y >= r.y + padding.y &&
           local.y < r.y + r.height - padding.w;
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
    if (!camera) return {worldPoint.x, worldPoint.y};
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

// The rectangle comes back as it is, with no snapping to the canvas's pixels.
Rect RectTransformUtility::PixelAdjustRect(const RectTransform& rect, const Canvas& /*canvas*/) { return rect.GetRect(); }

}  // namespace Platform::UI
