#pragma once
// The range algorithms over array and list positions, from first (inclusive) to last
// (exclusive). They step one position at a time until they reach last, reading every element
// through the position's checked Value, so a range that runs past its collection fails with
// std::out_of_range instead of reading outside it.

#include <functional>
#include <type_traits>
#include <utility>

#include "platform/object/Exceptions.h"

namespace DorrinIterator {

template <typename F>
struct IsNullableCallback : std::bool_constant<std::is_pointer_v<F> || std::is_member_pointer_v<F>> {};
template <typename S>
struct IsNullableCallback<std::function<S>> : std::true_type {};

// Calls a predicate or selector; a null function pointer or empty std::function throws
// NullReferenceException instead of being called.
template <typename F, typename... Args>
decltype(auto) CallChecked(F& function, Args&&... args) {
    if constexpr (IsNullableCallback<std::remove_cvref_t<F>>::value) {
        if (!function) throw Platform::NullReferenceException("The callback is missing.");
    }
    return std::invoke(function, std::forward<Args>(args)...);
}

// Whether pred holds for every element; stops at the first that fails.
template <typename It, typename Pred>
bool AllOf(It first, const It& last, Pred&& pred) {
    for (; first != last; ++first)
        if (!CallChecked(pred, first.Value())) return false;
    return true;
}

// The first position whose element matches, or last.
template <typename It, typename Pred>
It FindIf(It first, const It& last, Pred&& pred) {
    for (; first != last; ++first)
        if (CallChecked(pred, first.Value())) return first;
    return last;
}

// The earliest smallest element by less(a, b), or last for an empty range.
template <typename It, typename Less>
It MinElement(It first, const It& last, Less&& less) {
    if (first == last) return last;
    It smallest = first;
    while (++first != last)
        if (less(first.Value(), smallest.Value())) smallest = first;
    return smallest;
}

// The earliest largest element by less(a, b), or last for an empty range.
template <typename It, typename Less>
It MaxElement(It first, const It& last, Less&& less) {
    return MinElement(std::move(first), last, [&less](const auto& a, const auto& b) { return less(b, a); });
}

}  // namespace DorrinIterator
