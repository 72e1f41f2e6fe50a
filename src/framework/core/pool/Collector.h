#pragma once
// The pools' base: every item the pool created, the free ones in a first-in first-out queue (the
// one free longest is handed out first), and the context that injects what it creates. A pool owns
// its plain items (they live as long as the pool); its engine objects belong to their scene.
//
//   Despawn   nothing for none; an item the pool did not create is disposed (Dispose: a plain one
//             is left alone, an engine object destroyed); an item that is free already is ignored
//             with a warning (each item knows whether it is free), so two spawns never hand out one
//             item; else the item is free again, deactivated and told (IDespawnable)
//   Clear     disposes the free items beyond minimumCount (all of them with ignoreMinimumCount),
//             longest free first; items in use are not touched
//
// An engine object destroyed meanwhile leaves the pool when it is given back or comes to be handed
// out.
// Main thread only.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <unordered_map>

#include "framework/core/factory/Spawned.h"
#include "framework/core/pool/IDespawnable.h"
#include "framework/core/pool/ISpawnable.h"
#include "framework/core/servicelocator/ContextLink.h"
#include "framework/core/servicelocator/ServiceObject.h"
#include "framework/core/tools/FifoQueue.h"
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
    }

    void Despawn(TItem* item) {
        if (!item) return;
        auto found = allObjects.find(item);
        if (found == allObjects.end()) {
            Dispose(item);
            return;
        }
        if (!IsLive(found->second)) {
            allObjects.erase(found);
            return;
        }
        if (found->second.free) {
            Platform::Debug::LogWarning("A " + Platform::TypeNameOf<TItem>() +
                                        " given back to its pool is free already; it stays free once.");
            return;
        }
        PushFree(found->second, item);
        Deactivate(item);
        if (auto* despawnable = As<IDespawnable>(item)) despawnable->OnDespawn();
    }

    void Clear(bool ignoreMinimumCount) {
        const std::size_t keep = ignoreMinimumCount ? 0 : static_cast<std::size_t>(std::max(minimumCount, 0));
        while (inactiveItems.size() > keep) {
            TItem* item = inactiveItems.front();
            inactiveItems.pop_front();
            auto found = allObjects.find(item);
            if (IsLive(found->second)) Dispose(item);
            allObjects.erase(found);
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

    // Enters a new item among those the pool created, in use or, with free, free.
    TItem* Adopt(Created created, bool free = false) {
        TItem* item = Factory::PointerOf<TItem>(created);
        Entry entry;
        if constexpr (Factory::IsEngineObject<TItem>)
            entry.holder = Platform::Ref<TItem>(item);
        else
            entry.holder = std::move(created);
        Entry& entered = allObjects.emplace(item, std::move(entry)).first->second;
        if (free) PushFree(entered, item);
        return item;
    }
    // The item free longest, or nullptr when none is free.
    TItem* TakeFree() {
        while (!inactiveItems.empty()) {
            TItem* item = inactiveItems.front();
            inactiveItems.pop_front();
            auto found = allObjects.find(item);
            found->second.free = false;
            if (IsLive(found->second)) return item;
            allObjects.erase(found);
        }
        return nullptr;
    }
    void Inject(TItem* item) const { ownerContext.Inject(ServiceLocator::ServiceObject::Borrowed(item)); }
    static void TellSpawned(TItem* item) {
        if (auto* spawnable = As<ISpawnable>(item)) spawnable->OnSpawn();
    }
    // The item as one of its optional interfaces, or nullptr.
    template <typename TInterface>
    static TInterface* As(TItem* item) {
        if constexpr (std::is_base_of_v<TInterface, TItem>)
            return item;
        else if constexpr (std::is_polymorphic_v<TItem>)
            return dynamic_cast<TInterface*>(item);
        else
            return nullptr;
    }

    // Plain items are owned here; engine objects are held by liveness-tested references.
    using Holder = std::conditional_t<Factory::IsEngineObject<TItem>, Platform::Ref<TItem>, std::unique_ptr<TItem>>;
    struct Entry {
        Holder holder;
        // In the free queue.
        bool free = false;
    };

    int _autoShrinkPeriod = 60;
    int minimumCount = 0;
    std::unordered_map<const TItem*, Entry> allObjects;
    Tools::FifoQueue<TItem*> inactiveItems;
    ServiceLocator::ContextLink ownerContext;

private:
    void PushFree(Entry& entry, TItem* item) {
        inactiveItems.push_back(item);
        entry.free = true;
    }
    static bool IsLive(const Entry& entry) {
        if constexpr (Factory::IsEngineObject<TItem>)
            return entry.holder.IsAlive();
        else
            return true;
    }
};

}  // namespace Velmo::Tamber::Pool
