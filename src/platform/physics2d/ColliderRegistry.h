#pragma once
// The colliders that take part in queries (enabled, on active objects), their grid, and when each
// takes up its transform (see Collider2D.h). Main thread only.

#include <cstdint>
#include <vector>

#include "platform/physics2d/ColliderGrid.h"

namespace Platform {
class Collider2D;
}

namespace Platform::Detail {

class ColliderRegistry {
public:
    static ColliderRegistry& Current();

    void Add(Collider2D* collider);
    void Remove(Collider2D* collider);
    // The collider takes up its transform at the next query.
    void MarkDirty(Collider2D* collider);
    // A collider's world box moved outside a sync.
    void BoxMoved() { _gridStale = true; }

    // Every collider takes up its transform now.
    void SyncTransforms();
    // Brings every collider and the grid up to date for a query.
    const ColliderGrid& Prepare();

private:
    void RefreshDirty();
    void RebuildGrid();

    std::vector<Collider2D*> _colliders;
    std::vector<Collider2D*> _dirty;
    std::vector<ColliderGrid::Entry> _entries;
    ColliderGrid _grid;
    bool _gridStale = true;
    bool _synced = false;
    int _syncedFrame = 0;
    std::uint64_t _nextSequence = 0;
};

}  // namespace Platform::Detail
