#pragma once
// The list shape the list utilities and the pooled collections work on: element access by
// position and a count, as std::vector, std::span, std::array and PooledList offer. A list with
// a Count member is counted by it, any other by its size.

#include <algorithm>
#include <concepts>
#include <ranges>
#include <type_traits>
#include <utility>

namespace Kivo::Core::Utilities::TypeUtilities {

template <typename L>
concept CountedList = requires(const L& list) {
    { list.Count() } -> std::convertible_to<int>;
};

template <typename L>
concept IndexedList = requires(const L& list, int index) { list[index]; } &&
                      (CountedList<L> || std::ranges::sized_range<const L>);

template <IndexedList L>
using ElementOf = std::remove_cvref_t<decltype(std::declval<const L&>()[0])>;

namespace ListAccess {

template <IndexedList L>
int CountOf(const L& list) {
    if constexpr (CountedList<L>)
        return static_cast<int>(list.Count());
    else
        return static_cast<int>(std::ranges::size(list));
}

// The collection's own membership test where it has one.
template <typename C, typename V>
bool Has(const C& collection, const V& value) {
    if constexpr (requires { collection.Contains(value); })
        return collection.Contains(value);
    else if constexpr (requires { collection.contains(value); })
        return collection.contains(value);
    else
        return std::ranges::find(collection, value) != std::ranges::end(collection);
}

template <typename L>
void RemoveAt(L& list, int index) {
    if constexpr (requires { list.RemoveAt(index); })
        list.RemoveAt(index);
    else
        list.erase(list.begin() + index);
}

template <typename L, typename V>
void Append(L& list, V&& value) {
    if constexpr (requires { list.Add(std::forward<V>(value)); })
        list.Add(std::forward<V>(value));
    else
        list.push_back(std::forward<V>(value));
}

}  // namespace ListAccess

}  // namespace Kivo::Core::Utilities::TypeUtilities
