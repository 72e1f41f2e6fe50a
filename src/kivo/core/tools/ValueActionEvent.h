#pragma once
// An event whose handlers carry a value of their own. The first handler is held inline, so an
// event with one handler allocates nothing; further handlers go to a list made when the second
// comes. A value: copies share the list but each has its own inline handler, so change the event
// where it is stored.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "kivo/core/tools/ValueActionEventBase.h"

namespace Kivo::Core::Tools {

namespace ValueActionEventDetail {

// The further handlers on the heap, shared by the copies of an event with the version that
// walks compare.
template <typename T>
class SharedList {
    struct Handlers {
        std::vector<ValueAction<T>> items;
        std::uint64_t version = 0;
    };

public:
    // Keeps the list alive for the walk even if the event is overwritten meanwhile.
    class Walker {
    public:
        explicit Walker(std::shared_ptr<const Handlers> handlers) : _handlers(std::move(handlers)) {}
        int Count() const { return static_cast<int>(_handlers->items.size()); }
        const ValueAction<T>& At(int index) const { return _handlers->items[static_cast<std::size_t>(index)]; }
        std::uint64_t Version() const { return _handlers->version; }

    private:
        std::shared_ptr<const Handlers> _handlers;
    };

    bool Exists() const { return _handlers != nullptr; }

    void Add(const ValueAction<T>& action) {
        if (!_handlers) _handlers = std::make_shared<Handlers>();
        _handlers->items.push_back(action);
        ++_handlers->version;
    }

    void RemoveFirst(const ValueAction<T>& action) {
        if (!_handlers) return;
        auto found = std::find(_handlers->items.begin(), _handlers->items.end(), action);
        if (found == _handlers->items.end()) return;
        _handlers->items.erase(found);
        ++_handlers->version;
    }

    Walker Walk() const { return Walker(_handlers); }

private:
    std::shared_ptr<Handlers> _handlers;
};

}  // namespace ValueActionEventDetail

template <typename T>
class ValueActionEvent : public ValueActionEventBase<T, ValueActionEventDetail::SharedList<T>> {};

}  // namespace Kivo::Core::Tools
