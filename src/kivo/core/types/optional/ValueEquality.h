#pragma once
// Equality and hashing of stored values by value, as the system's own Equals does: for float and
// double NaN equals NaN and 0 equals -0, and equal values hash alike.

#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <type_traits>

namespace Kivo::Core::Types::Optional {

template <typename T>
bool ValueEquals(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) return a == b || (std::isnan(a) && std::isnan(b));
    else return a == b;
}

template <typename T>
std::size_t ValueHash(const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(value)) return std::hash<T>{}(std::numeric_limits<T>::quiet_NaN());
        if (value == T(0)) return std::hash<T>{}(T(0));
    }
    return std::hash<T>{}(value);
}

inline std::size_t CombineHashes(std::size_t first, std::size_t second) {
    return first ^ (second + 0x9e3779b97f4a7c15ull + (first << 6) + (first >> 2));
}

}  // namespace Kivo::Core::Types::Optional
