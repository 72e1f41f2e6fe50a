/*
 * Keeps a collider's world outline in step with its transform and its place in the shared
 * registry. Enabling adds it and disabling or destruction removes it, while a changed setting only
 * marks it dirty. Direct questions to the collider rebuild the outline first, so they don't depend
 * on the registry's own refresh.
 */
#include "platform/physics2d/Collider2D.h"

#include "platform/physics2d/ColliderRegistry.h"
#include "platform/scene/Transform.h"

namespace Platform {

namespace {

Vector2 Flat(const Vector3& v) { return {v.x, v.y}; }

bool SameBox(Vector2 aMin, Vector2 aMax, Vector2 bMin, Vector2 bMax) { return aMin == bMin && aMax == bMax; }

}  // namespace

Collider2D::~Collider2D() { Detail::ColliderRegistry::Current().Remove(this); }

void Collider2D::SetOffset(Vector2 offset) {
    _offset = offset;
    ShapeChanged();
}

void Collider2D::ShapeChanged() { Detail::ColliderRegistry::Current().MarkDirty(this); }

void Collider2D::OnEnable() { Detail::ColliderRegistry::Current().Add(this); }

void Collider2D::OnDisable() { Detail::ColliderRegistry::Current().Remove(this); }

bool Collider2D::Refresh() const {
    const Transform* transform = GetTransform();
    Vector3 origin = transform->TransformPoint({0, 0, 0});
    // Subtracting the transformed origin leaves two axes that carry rotation and scale but no
    // position.
    Detail::Affine2D toWorld{Flat(origin), Flat(transform->TransformPoint({1, 0, 0}) - origin),
                             Flat(transform->TransformPoint({0, 1, 0}) - origin)};
    Vector2 oldMin = _world.Min(), oldMax = _world.Max();
    BuildWorldShape(toWorld, _world);
    _depth = origin.z;
    return !SameBox(oldMin, oldMax, _world.Min(), _world.Max());
}

void Collider2D::RefreshNow() const {
    // Only a registered collider whose box really changed concerns the registry; a disabled one
    // has index -1 and is refreshed quietly.
    if (Refresh() && _registryIndex >= 0) Detail::ColliderRegistry::Current().BoxMoved();
}

Bounds Collider2D::GetBounds() const {
    RefreshNow();
    Vector2 min = _world.Min(), max = _world.Max();
    // Written as a negated test so that NaN bounds, which fail every comparison, also yield the
    // empty box.
    if (!(min.x <= max.x && min.y <= max.y)) return {GetTransform()->Position(), {}};
    return Bounds::FromMinMax({min.x, min.y, _depth}, {max.x, max.y, _depth});
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (!IsActiveAndEnabled()) return false;
    RefreshNow();
    return _world.ContainsPoint(point);
}

}  // namespace Platform
