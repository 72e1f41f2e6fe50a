#pragma once
// A handler made of a value and a callback that receives it, so that one callback can be
// registered several times with different values and each registration told apart.

#include <cstddef>
#include <utility>

#include "kivo/core/tools/ValueCallback.h"
#include "kivo/core/types/optional/ValueEquality.h"

namespace Kivo::Core::Tools {

template <typename T>
class ValueAction {
public:
    ValueAction() = default;
    ValueAction(T value, ValueCallback<T> action) : _value(std::move(value)), _action(std::move(action)) {}

    const T& Value() const { return _value; }
    const ValueCallback<T>& Action() const { return _action; }

    // Calls the callback with the value; nothing when the callback is absent.
    void Execute() const {
        if (_action) _action(_value);
    }

    // Equal values (NaN equals NaN) and equal callbacks.
    bool Equals(const ValueAction& other) const {
        return Types::Optional::ValueEquals(_value, other._value) && _action == other._action;
    }
    // Anything that is not a value action is never equal to one.
    template <typename Other>
    bool Equals(const Other&) const {
        return false;
    }
    friend bool operator==(const ValueAction& a, const ValueAction& b) { return a.Equals(b); }

    std::size_t GetHashCode() const {
        return Types::Optional::CombineHashes(Types::Optional::ValueHash(_value), _action.GetHashCode());
    }

private:
    T _value{};
    ValueCallback<T> _action;
};

}  // namespace Kivo::Core::Tools
