#pragma once
// A 2D collider: an outline in its object's space (moved by offset) that the point and circle
// queries of Physics2D find. The outline follows the transform into the world with its position,
// rotation and scale, all of them. The object's layer decides which layer masks find it; a trigger
// is found by queries that admit triggers.
//
// Queries see each collider where it stood when it last took up its transform: at the first query
// of every frame, at the first query after its own settings change or it is enabled, and on
// Physics2D::SyncTransforms(). A transform moved after a query in the same frame is therefore seen
// from the next frame on, or at once after SyncTransforms(). GetBounds() and OverlapPoint() of the
// collider itself always take up the transform first.
//
// Only colliders that are enabled on active objects take part; destroying one takes it out at
// once. Main thread only.

#include <cstdint>

#include "platform/math/Bounds.h"
#include "platform/math/Vector2.h"
#include "platform/physics2d/WorldShape.h"
#include "platform/scene/Component.h"

namespace Platform {

namespace Detail {
class ColliderRegistry;
}

class Collider2D : public Component {
public:
    ~Collider2D() override;

    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset);
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger) { _isTrigger = isTrigger; }

    // The world box around the outline, at the transform's depth (whether or not the collider is
    // enabled). An outline without points has an empty box at the object's place.
    Bounds GetBounds() const;
    // Whether the point lies inside or on the outline; always false while the collider is disabled
    // or its object inactive.
    bool OverlapPoint(Vector2 point) const;

protected:
    Collider2D() = default;

    // The outline in the collider's own space changed.
    void ShapeChanged();
    virtual void BuildWorldShape(const Detail::Affine2D& toWorld, Detail::WorldShape& shape) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Detail::ColliderRegistry;
    friend class Physics2D;

    // Takes up the transform's placement; true when the world box moved.
    bool Refresh() const;
    // Refresh, and tells the queries when the box moved.
    void RefreshNow() const;
    const Detail::WorldShape& World() const { return _world; }
    // The order of query results: nearest the viewer (lowest z) first, then the earliest enabled.
    static bool ReportedBefore(const Collider2D* a, const Collider2D* b) {
        return a->_depth != b->_depth ? a->_depth < b->_depth : a->_sequence < b->_sequence;
    }

    Vector2 _offset;
    bool _isTrigger = false;
    mutable Detail::WorldShape _world;
    mutable float _depth = 0;
    // Registry bookkeeping.
    int _registryIndex = -1;
    bool _dirty = false;
    std::uint64_t _sequence = 0;
};

}  // namespace Platform
