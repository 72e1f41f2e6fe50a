#pragma once
// What ValueActionEvent and DisposableValueActionEvent share: the first handler held inline and
// further handlers in a list that Storage creates only when a second handler comes.
//
// Storage gives Exists(), Add(action) (creating the list), RemoveFirst(action) and Walk(): a
// view of the list with Count(), At(index) and Version(), the number that changes with every
// change of the list.

#include <cstdint>

#include "kivo/core/tools/CollectionErrors.h"
#include "kivo/core/tools/ValueAction.h"
#include "kivo/core/types/optional/OptionalValue.h"

namespace Kivo::Core::Tools {

template <typename T, typename Storage>
class ValueActionEventBase {
public:
    // The inline place when it is free, else the end of the list; duplicates are kept.
    void Register(const ValueAction<T>& valueAction) {
        if (!_single.HasValue()) {
            _single = valueAction;
            return;
        }
        _further.Add(valueAction);
    }

    // The inline handler goes when its callback matches (the values are not compared; a free
    // inline place counts as an absent callback). Otherwise the first equal entry of the list
    // goes. The inline place is not refilled from the list.
    void Unregister(const ValueAction<T>& valueAction) {
        ValueCallback<T> single = _single.HasValue() ? _single.Value().Action() : ValueCallback<T>();
        if (valueAction.Action() == single) {
            _single = Types::Optional::OptionalValue<ValueAction<T>>();
            return;
        }
        _further.RemoveFirst(valueAction);
    }

    // The inline handler, then the list in order. A handler that changes the list makes the walk
    // throw InvalidOperationException at its next step; changing the inline place does not. An
    // exception from a handler ends the call and reaches the caller.
    void Invoke() const {
        if (_single.HasValue()) Call(_single.Value());
        if (!_further.Exists()) return;
        auto walk = _further.Walk();
        const std::uint64_t version = walk.Version();
        for (int i = 0;; ++i) {
            if (walk.Version() != version) CollectionErrors::ThrowModified();
            if (i >= walk.Count()) return;
            Call(walk.At(i));
        }
    }

protected:
    // Calls a copy of the callback, which stays alive when the handler removes itself; the value
    // is copied into the callback's parameter before any handler code runs.
    static void Call(const ValueAction<T>& action) {
        if (!action.Action()) return;
        ValueCallback<T> callback = action.Action();
        callback(action.Value());
    }

    Types::Optional::OptionalValue<ValueAction<T>> _single;
    Storage _further;
};

}  // namespace Kivo::Core::Tools
