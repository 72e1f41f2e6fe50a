#pragma once
// ValueActionEvent with the further handlers in a list borrowed from the pool of lists when the
// second handler comes, and given back by Dispose; the inline handler stays. The event must not
// be used after Dispose: its list then throws ObjectDisposedException.
//
// A value: copies share the list but each has its own inline handler and its own change count,
// so change the event where it is stored. A change made through a copy while the stored event
// walks its list is not reported as a change; the walk still reads only inside the list.

#include <cstdint>

#include "kivo/core/tools/ValueActionEventBase.h"
#include "kivo/core/tools/pool/PooledList.h"

namespace Kivo::Core::Tools {

namespace DisposableValueActionEventDetail {

template <typename T>
class PooledHandlers {
public:
    class Walker {
    public:
        Walker(PooledList<ValueAction<T>> list, const std::uint64_t* version) : _list(list), _version(version) {}
        int Count() const { return _list.Count(); }
        const ValueAction<T>& At(int index) const { return _list[index]; }
        std::uint64_t Version() const { return *_version; }

    private:
        PooledList<ValueAction<T>> _list;
        const std::uint64_t* _version;
    };

    bool Exists() const { return _list.Exists(); }

    void Add(const ValueAction<T>& action) {
        if (!_list.Exists()) _list = PooledList<ValueAction<T>>::New();
        _list.Add(action);
        ++_version;
    }

    void RemoveFirst(const ValueAction<T>& action) {
        if (_list.Exists() && _list.Remove(action)) ++_version;
    }

    Walker Walk() const { return Walker(_list, &_version); }

    void Dispose() {
        _list.Dispose();
        ++_version;
    }

private:
    PooledList<ValueAction<T>> _list;
    std::uint64_t _version = 0;
};

}  // namespace DisposableValueActionEventDetail

template <typename T>
class DisposableValueActionEvent
    : public ValueActionEventBase<T, DisposableValueActionEventDetail::PooledHandlers<T>> {
public:
    // Gives the borrowed list back to its pool; a refusal (a second Dispose) is logged.
    void Dispose() { this->_further.Dispose(); }
};

}  // namespace Kivo::Core::Tools
