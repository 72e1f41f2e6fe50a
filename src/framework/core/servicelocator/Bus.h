#pragma once
// What the event, stream and timer buses share: for every payload type registered with the bus,
// its listeners, each under a 64-bit key that fixes the call order. A listener's key is its
// invocation order times GAP_FACTOR (2^31 + 1), plus the lowest slot of that order that is free,
// so keys sort by order first and then by the order in which listeners followed; a listener that
// follows after one of its order was removed takes the freed slot.
//
// A payload type registered with includeInterfaces links each of its marker interfaces that
// derives from TInterface (as its descriptor names them, TypeDescriptor::Interface) to itself:
// following such an interface follows every payload type linked to it by then. Following or
// unfollowing a type that is neither registered nor linked does nothing.
//
// A dispatch reads a type's listeners sorted by key as a snapshot (SortedListenersOf), made once
// after each change of the type's listeners and kept as it was by whoever holds it: a dispatch
// after the first copies and allocates nothing, and listeners that follow or unfollow during a
// dispatch change the next one only.
//
// Main thread only.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "framework/core/servicelocator/Exceptions.h"
#include "framework/core/servicelocator/TypeInfoExtensions.h"
#include "framework/core/tools/Delegate.h"
#include "framework/core/tools/Map.h"
#include "platform/object/Listener.h"
#include "platform/object/TypeName.h"

namespace Velmo::Tamber::ServiceLocator {

template <typename TBase, typename TInterface>
class Bus {
public:
    static constexpr std::int64_t GAP_FACTOR = 2147483649LL;

    using Listener = Tools::Delegate<TBase>;
    using CallbackMap = Tools::Map<std::int64_t, Listener>;

    // A type's listeners in ascending key order, the keys beside them.
    struct SortedListeners {
        std::vector<std::int64_t> keys;
        std::vector<Listener> listeners;
    };
    using Snapshot = std::shared_ptr<const SortedListeners>;

    Bus() = default;
    Bus(const Bus&) = delete;
    Bus& operator=(const Bus&) = delete;
    virtual ~Bus() = default;

    // BusAlreadyRegisteredException when the type is registered or linked already; nothing changes.
    template <typename T>
    void Register(bool includeInterfaces) {
        static_assert(std::is_base_of_v<TBase, T>, "a bus registers its own payload types");
        Register(TypeId::Of<T>(), includeInterfaces);
    }

    template <typename T>
    bool HasType() const {
        return HasType(TypeId::Of<T>());
    }
    // A type with a listener map of its own, or a linked interface.
    bool HasType(const TypeId& type) const { return _typeDelegateMapDict.contains(type) || _typeLinkDict.contains(type); }

    // A listener that takes no argument, or the payload (or one of its interfaces) by reference. A
    // listener already following the type is refused with ArgumentException.
    template <typename T, typename... Args>
    void Follow(const Platform::Listener<Args...>& callback, int invocationOrder) {
        static_assert(std::is_base_of_v<TInterface, T>, "a bus follows its payload types and their interfaces");
        Follow(TypeId::Of<T>(), Listener::Of(callback), invocationOrder);
    }
    void Follow(const TypeId& type, const Listener& callback, int invocationOrder) {
        if (Channel* channel = GetChannel(type)) {
            std::int64_t key = static_cast<std::int64_t>(invocationOrder) * GAP_FACTOR;
            while (channel->map.ContainsKey(key)) ++key;
            channel->map.Add(key, callback);
            channel->sorted.reset();
        } else if (auto linked = _typeLinkDict.find(type); linked != _typeLinkDict.end()) {
            for (const TypeId& payloadType : linked->second) Follow(payloadType, callback, invocationOrder);
        }
    }

    template <typename T, typename... Args>
    void Unfollow(const Platform::Listener<Args...>& callback) {
        static_assert(std::is_base_of_v<TInterface, T>, "a bus follows its payload types and their interfaces");
        Unfollow(TypeId::Of<T>(), Listener::Of(callback));
    }
    void Unfollow(const TypeId& type, const Listener& callback) {
        if (Channel* channel = GetChannel(type)) {
            if (channel->map.Remove(callback)) channel->sorted.reset();
        } else if (auto linked = _typeLinkDict.find(type); linked != _typeLinkDict.end()) {
            for (const TypeId& payloadType : linked->second) Unfollow(payloadType, callback);
        }
    }

    // A type without a listener map of its own is left alone.
    template <typename T>
    void RemoveAllListeners() {
        static_assert(std::is_base_of_v<TBase, T>, "a bus registers its own payload types");
        RemoveAllListeners(TypeId::Of<T>());
    }
    void RemoveAllListeners(const TypeId& type) {
        if (Channel* channel = GetChannel(type)) {
            channel->map.Clear();
            channel->sorted.reset();
        }
    }

    // Every registration, link and listener goes.
    void Reset() {
        _typeDelegateMapDict.clear();
        _typeLinkDict.clear();
    }

protected:
    // The type's listener map, or none (a linked interface has none of its own).
    const CallbackMap* GetCallbackMap(const TypeId& type) const {
        const Channel* channel = GetChannel(type);
        return channel ? &channel->map : nullptr;
    }

    // The type's listeners sorted by key, as they are now; none for a type without a listener map
    // of its own.
    Snapshot SortedListenersOf(const TypeId& type) const {
        const Channel* channel = GetChannel(type);
        if (!channel) return nullptr;
        if (!channel->sorted) channel->sorted = Sort(channel->map);
        return channel->sorted;
    }

private:
    struct Channel {
        CallbackMap map;
        // Made on the first read after a change.
        mutable Snapshot sorted;
    };

    Channel* GetChannel(const TypeId& type) {
        auto found = _typeDelegateMapDict.find(type);
        return found == _typeDelegateMapDict.end() ? nullptr : &found->second;
    }
    const Channel* GetChannel(const TypeId& type) const {
        auto found = _typeDelegateMapDict.find(type);
        return found == _typeDelegateMapDict.end() ? nullptr : &found->second;
    }

    static Snapshot Sort(const CallbackMap& map) {
        std::vector<std::pair<std::int64_t, Listener>> pairs(map.begin(), map.end());
        std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        auto sorted = std::make_shared<SortedListeners>();
        sorted->keys.reserve(pairs.size());
        sorted->listeners.reserve(pairs.size());
        for (auto& [key, listener] : pairs) {
            sorted->keys.push_back(key);
            sorted->listeners.push_back(std::move(listener));
        }
        return sorted;
    }

    void Register(const TypeId& type, bool includeInterfaces) {
        if (HasType(type)) throw BusAlreadyRegisteredException::Create(type);
        if (includeInterfaces) {
            const TypeId marker = TypeId::Of<TInterface>();
            if (const TypeDescriptor* descriptor = TypeInfoExtensions::FindDescriptor(type)) {
                for (const InterfaceInfo& implemented : descriptor->Interfaces()) {
                    if (implemented.type == marker || !implemented.DerivesFrom(marker)) continue;
                    _typeLinkDict[implemented.type].push_back(type);
                }
            }
        }
        _typeDelegateMapDict.emplace(type, Channel());
    }

    std::unordered_map<TypeId, Channel> _typeDelegateMapDict;
    std::unordered_map<TypeId, std::vector<TypeId>> _typeLinkDict;
};

}  // namespace Velmo::Tamber::ServiceLocator
