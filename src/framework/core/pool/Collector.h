#pragma once
// The pools' base: every item the pool created, the free ones in a first-in first-out queue (the
// one free longest is handed out first), and the context that injects what it creates. A pool owns
// its plain items (they live as long as the pool); its engine objects belong to their scene.
//
//   Despawn   nothing for none; an item the pool did not create is disposed (Dispose: a plain one
//             is left alone, an engine object destroyed); an item that is free already is ignored
//             with a warning, so two spawns never hand out one item; else the item is free again,
//             deactivated and told (IDespawnable)
//   Clear     disposes the free items beyond minimumCount (all of them with ignoreMinimumCount),
//             longest free first; items in use are not touched
//
// An engine object destroyed meanwhile leaves the pool when it is given back or comes to be handed
// out.
// Main thread only.

#include <algorithm>
#include <cstddef>
#include <deque>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "framework/core/factory/Spawned.h"
#include "framework/core/pool/IDespawnable.h"
#include "framework/core/pool/ISpawnable.h"
#include "framework/core/servicelocator/ContextLink.h"
#include "framework/core/servicelocator/ServiceObject.h"
#include "platform/app/Debug.h"
#include "platform/object/Ref.h"
#include "platform/object/TypeName.h"

namespace Velmo::Tamber::Pool {

template <typename TItem, typename TCollectorModel>
class Collector {
public:
    using Created = Factory::Spawned<TItem>;

    virtual ~Collector() = default;

    virtual void Build(const TCollectorModel& model) {
        _autoShrinkPeriod = model.AutoShrinkPeriod;
        minimumCount = model.MinimumCount;
        ownerContext = ServiceLocator::ContextLink(model.OwnerContext);
        allObjects.clear();
        inactiveItems.clear();
        _inactiveSet.clear();
    }

    void Despawn(TItem* item) {
        if (!item) return;
        if (!allObjects.contains(item)) {
            Dispose(item);
            return;
        }
        if (!IsLive(item)) {
            allObjects.erase(item);
            return;
        }
        if (_inactiveSet.contains(item)) {
            Platform::Debug::LogWarning("A " + Platform::TypeNameOf<TItem>() +
                                        " given back to its pool is free already; it stays free once.");
            return;
        }
        PushFree(item);
        Deactivate(item);
        if (auto* despawnable = dynamic_cast<IDespawnable*>(item)) despawnable->OnDespawn();
    }

    void Clear(bool ignoreMinimumCount) {
        const std::size_t keep = ignoreMinimumCount ? 0 : static_cast<std::size_t>(std::max(minimumCount, 0));
        while (inactiveItems.size() > keep) {
            TItem* item = inactiveItems.front();
            inactiveItems.pop_front();
            _inactiveSet.erase(item);
            if (IsLive(item)) Dispose(item);
            allObjects.erase(item);
        }
    }

    int MinimumCount() const { return minimumCount; }
    int AutoShrinkPeriod() const { return _autoShrinkPeriod; }
    // The items the pool created and holds, in use or free.
    std::size_t Count() const { return allObjects.size(); }
    std::size_t FreeCount() const { return inactiveItems.size(); }

protected:
    // What giving an item back does to it, and how an item leaves the pool: nothing by default.
    virtual void Deactivate(TItem*) {}
    virtual void Dispose(TItem*) {}

    // Enters a new item among those the pool created.
    TItem* Adopt(Created created) {
        TItem* item = Factory::PointerOf<TItem>(created);
        if constexpr (Factory::IsEngineObject<TItem>)
            allObjects.emplace(item, Platform::Ref<TItem>(item));
        else
            allObjects.emplace(item, std::move(created));
        return item;
    }
    void PushFree(TItem* item) {
        inactiveItems.push_back(item);
        _inactiveSet.insert(item);
    }
    // The item free longest, or nullptr when none is free.
    TItem* TakeFree() {
        while (!inactiveItems.empty()) {
            TItem* item = inactiveItems.front();
            inactiveItems.pop_front();
            _inactiveSet.erase(item);
            if (IsLive(item)) return item;
            allObjects.erase(item);
        }
        return nullptr;
    }
    void Inject(TItem* item) const { ownerContext.Inject(ServiceLocator::ServiceObject::Borrowed(item)); }
    static void TellSpawned(TItem* item) {
        if (auto* spawnable = dynamic_cast<ISpawnable*>(item)) spawnable->OnSpawn();
    }

    int _autoShrinkPeriod = 60;
    int minimumCount = 0;
    // Plain items are owned here; engine objects are held by liveness-tested references.
    using Holder = std::conditional_t<Factory::IsEngineObject<TItem>, Platform::Ref<TItem>, std::unique_ptr<TItem>>;
    std::unordered_map<const TItem*, Holder> allObjects;
    std::deque<TItem*> inactiveItems;
    ServiceLocator::ContextLink ownerContext;

private:
    bool IsLive(TItem* item) const {
        if constexpr (Factory::IsEngineObject<TItem>) {
            auto found = allObjects.find(item);
            return found != allObjects.end() && found->second.IsAlive();
        } else {
            return true;
        }
    }

    // The free items, beside the queue, so that an item given back twice is known at once.
    std::unordered_set<const TItem*> _inactiveSet;
};

}  // namespace Velmo::Tamber::Pool
