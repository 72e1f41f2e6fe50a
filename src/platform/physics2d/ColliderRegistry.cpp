#include "platform/physics2d/ColliderRegistry.h"

#include <algorithm>

#include "platform/app/Engine.h"
#include "platform/physics2d/Collider2D.h"

namespace Platform::Detail {

namespace {

int CurrentFrame() {
    Engine* engine = Engine::TryInstance();
    return engine ? engine->TimeData().frameCount : 0;
}

}  // namespace

ColliderRegistry& ColliderRegistry::Current() {
    // Never destroyed: an engine kept in a static ends at exit, after the statics made since it,
    // and its objects leave this list then.
    static auto* registry = new ColliderRegistry();
    return *registry;
}

void ColliderRegistry::Add(Collider2D* collider) {
    if (collider->_registryIndex >= 0) return;
    collider->_registryIndex = static_cast<int>(_colliders.size());
    collider->_sequence = _nextSequence++;
    _colliders.push_back(collider);
    MarkDirty(collider);
    _gridStale = true;
}

void ColliderRegistry::Remove(Collider2D* collider) {
    int index = collider->_registryIndex;
    if (index < 0) return;
    Collider2D* last = _colliders.back();
    _colliders[static_cast<std::size_t>(index)] = last;
    last->_registryIndex = index;
    _colliders.pop_back();
    collider->_registryIndex = -1;
    if (collider->_dirty) {
        std::erase(_dirty, collider);
        collider->_dirty = false;
    }
    // The grid still names the collider: it must be rebuilt before it is read again.
    _gridStale = true;
    // A new engine counts frames from 0 again: start over once nothing is left.
    if (_colliders.empty()) _synced = false;
}

void ColliderRegistry::MarkDirty(Collider2D* collider) {
    if (collider->_registryIndex < 0 || collider->_dirty) return;
    collider->_dirty = true;
    _dirty.push_back(collider);
}

void ColliderRegistry::SyncTransforms() {
    for (Collider2D* collider : _colliders)
        if (collider->Refresh()) _gridStale = true;
    for (Collider2D* collider : _dirty) collider->_dirty = false;
    _dirty.clear();
    _synced = true;
    _syncedFrame = CurrentFrame();
}

void ColliderRegistry::RefreshDirty() {
    for (Collider2D* collider : _dirty) {
        collider->_dirty = false;
        if (collider->Refresh()) _gridStale = true;
    }
    _dirty.clear();
}

const ColliderGrid& ColliderRegistry::Prepare() {
    if (!_synced || _syncedFrame != CurrentFrame()) SyncTransforms();
    else RefreshDirty();
    if (_gridStale) RebuildGrid();
    return _grid;
}

void ColliderRegistry::RebuildGrid() {
    _entries.clear();
    for (Collider2D* collider : _colliders)
        _entries.push_back({collider->World().Min(), collider->World().Max(), collider});
    _grid.Build(_entries);
    _gridStale = false;
}

}  // namespace Platform::Detail
