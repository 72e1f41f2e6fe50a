#pragma once
// A list of listeners, as multicast listener fields keep them: in the order added, the
// same listener possibly more than once. The invocation list is an immutable snapshot: taking it
// copies no listener, and a listener added or removed while a snapshot is walked changes later
// snapshots only. Add and Remove replace the snapshot atomically, so a list may be changed from
// any thread. Copies start with the same listeners and then go their own way.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/object/Listener.h"

namespace Platform {

template <typename... Args>
class ListenerList {
public:
    using Item = Listener<Args...>;
    using Snapshot = std::shared_ptr<const std::vector<Item>>;

    ListenerList() : _items(Empty()) {}
    ListenerList(const ListenerList& other) : _items(other._items.load()) {}
    ListenerList& operator=(const ListenerList& other) {
        if (this != &other) _items.store(other._items.load());
        return *this;
    }

    // Adding an empty listener does nothing.
    void Add(const Item& listener) {
        if (!listener) return;
        Replace([&](std::vector<Item>& items) {
            items.push_back(listener);
            return true;
        });
    }

    // Removes the last occurrence of the listener; returns whether there was one.
    bool Remove(const Item& listener) {
        return Replace([&](std::vector<Item>& items) {
            auto last = std::find(items.rbegin(), items.rend(), listener);
            if (last == items.rend()) return false;
            items.erase(std::next(last).base());
            return true;
        });
    }

    void Clear() { _items.store(Empty()); }

    bool Contains(const Item& listener) const {
        Snapshot items = Invocation();
        return std::find(items->begin(), items->end(), listener) != items->end();
    }
    std::size_t Count() const { return _items.load()->size(); }
    bool IsEmpty() const { return Count() == 0; }

    // The listeners as they are now; never null.
    Snapshot Invocation() const { return _items.load(); }

private:
    static Snapshot Empty() {
        static const Snapshot empty = std::make_shared<const std::vector<Item>>();
        return empty;
    }

    // Applies the change to a copy and publishes it, unless the change reports it changed nothing.
    template <typename Change>
    bool Replace(Change change) {
        Snapshot current = _items.load();
        while (true) {
            auto next = std::make_shared<std::vector<Item>>(*current);
            if (!change(*next)) return false;
            Snapshot published = std::move(next);
            if (_items.compare_exchange_weak(current, published)) return true;
        }
    }

    std::atomic<Snapshot> _items;
};

}  // namespace Platform
