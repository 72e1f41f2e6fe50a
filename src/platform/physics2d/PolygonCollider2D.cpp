/*
 * Stores a polygon's paths in the collider's own space and hands them to a WorldShape when the
 * world outline is built. Every edit changes _paths first and calls ShapeChanged() afterwards. The
 * edits also set _pathsSet, which Awake reads to decide whether the sprite's shape may still be
 * copied in.
 */
#include "platform/physics2d/PolygonCollider2D.h"

#include <fmt/format.h>

#include "platform/object/Exceptions.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace Platform {

void PolygonCollider2D::SetPathCount(int count) {
    if (count < 0) throw ArgumentException(fmt::format("A polygon cannot have {0} paths.", count));
    _paths.resize(static_cast<std::size_t>(count));
    // Any explicit count marks the paths as set, even 0, so a polygon emptied before it wakes
    // stays empty.
    _pathsSet = true;
    ShapeChanged();
}

// The reference points into _paths, so it must not be kept across a call that resizes or refills
// them.
const std::vector<Vector2>& PolygonCollider2D::PathAt(int index) const {
    if (index < 0 || index >= PathCount())
        throw ArgumentException(fmt::format("The polygon has no path {0}; it has {1}.", index, PathCount()));
    return _paths[static_cast<std::size_t>(index)];
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const { return PathAt(index); }

int PolygonCollider2D::GetPath(int index, std::vector<Vector2>& points) const {
    const auto& path = PathAt(index);
    points.assign(path.begin(), path.end());
    return static_cast<int>(points.size());
}

void PolygonCollider2D::SetPath(int index, std::span<const Vector2> points) {
    // Called only for its range check, which throws before anything has changed.
    PathAt(index);
    _paths[static_cast<std::size_t>(index)].assign(points.begin(), points.end());
    _pathsSet = true;
    ShapeChanged();
}

int PolygonCollider2D::GetTotalPointCount() const {
    std::size_t total = 0;
    for (const auto& path : _paths) total += path.size();
    return static_cast<int>(total);
}

void PolygonCollider2D::CreateFromSprite(const Sprite& sprite) {
    SetPathCount(sprite.GetPhysicsShapeCount());
    for (int i = 0; i < PathCount(); ++i) sprite.GetPhysicsShape(i, _paths[static_cast<std::size_t>(i)]);
    // SetPathCount reported a change before the sprite's points were copied in, so the finished
    // paths need a report of their own.
    ShapeChanged();
}

void PolygonCollider2D::Awake() {
    if (_pathsSet) return;
    const auto* renderer = GetGameObject()->GetComponent<SpriteRenderer>();
    if (renderer && renderer->GetSprite()) CreateFromSprite(*renderer->GetSprite());
}

void PolygonCollider2D::BuildWorldShape(const Detail::Affine2D& toWorld, Detail::WorldShape& shape) const {
    shape.BeginPolygon();
    // Offset is applied in local space, before toWorld, so it turns and scales with the object.
    for (const auto& path : _paths) shape.AddPath(path, Offset(), toWorld);
    shape.EndPolygon();
}

}  // namespace Platform
