#pragma once
// An immutable optional of any T, for optional overrides in options records.

#include <utility>

namespace Kivo::Core::Types::Optional {

template <typename T>
class ReadOnlyOptional {
public:
    ReadOnlyOptional() = default;
    ReadOnlyOptional(T value) : _value(std::move(value)), _hasValue(true) {}

    // Unchecked: the default of T when empty.
    const T& Value() const { return _value; }
    bool HasValue() const { return _hasValue; }
    T Or(T defaultValue) const { return _hasValue ? _value : std::move(defaultValue); }

private:
    T _value{};
    bool _hasValue = false;
};

}  // namespace Kivo::Core::Types::Optional
