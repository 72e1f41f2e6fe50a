#pragma once
// Queries over a whole array or list, run through the position range algorithms. An array is
// any contiguous range (std::vector, std::array, std::span, a built-in array); a list is any other
// collection with element access by position and a count (a PooledList, a std::deque).
//
// The extremum queries compare keys with a strict less-than, calling the selector anew for both
// elements of every comparison and once more for the result, so equal keys keep the earliest
// element. An empty range yields its end position, whose element does not exist: the query then
// fails with std::out_of_range. A null function pointer or empty std::function as predicate or
// selector throws NullReferenceException when first called.

#include <optional>
#include <ranges>
#include <span>
#include <type_traits>
#include <utility>

#include "kivo/core/utilities/dorriniterator/ArrayIterator.h"
#include "kivo/core/utilities/dorriniterator/ListIterator.h"
#include "kivo/core/utilities/dorriniterator/RangeAlgorithms.h"
#include "kivo/core/utilities/lists/IndexedList.h"

namespace DorrinIterator::Extensions {

template <typename A>
concept Array = std::ranges::contiguous_range<const A> && std::ranges::sized_range<const A>;

template <typename L>
concept List = Kivo::Core::Utilities::TypeUtilities::IndexedList<L> && !Array<L>;

template <typename C>
concept ArrayOrList = Array<C> || List<C>;

class DorrinIteratorUtilities {
public:
    // True for an empty collection, without calling the predicate.
    template <ArrayOrList C, typename Predicate>
    static bool AllOf(const C& collection, Predicate&& predicate) {
        auto [first, last] = WholeRange(collection);
        return DorrinIterator::AllOf(first, last, predicate);
    }

    template <ArrayOrList C, typename Selector>
    static int MinInt(const C& collection, Selector&& selector) {
        return Extremum<int, false>(WholeRange(collection), selector);
    }

    // Over the first length elements when given; a length past the array fails with
    // std::out_of_range, and length 0 yields the key of the first element.
    template <Array A, typename Selector>
    static int MaxInt(const A& array, Selector&& selector, std::optional<int> length = std::nullopt) {
        auto range = WholeRange(array);
        if (length) range.second = ArrayIterator<ElementOf<A>>(AsSpan(array), *length);
        return Extremum<int, true>(range, selector);
    }
    template <List L, typename Selector>
    static int MaxInt(const L& list, Selector&& selector) {
        return Extremum<int, true>(WholeRange(list), selector);
    }

    template <ArrayOrList C, typename Selector>
    static float MinFloat(const C& collection, Selector&& selector) {
        return Extremum<float, false>(WholeRange(collection), selector);
    }

    template <ArrayOrList C, typename Selector>
    static float MaxFloat(const C& collection, Selector&& selector) {
        return Extremum<float, true>(WholeRange(collection), selector);
    }

    // Whether 0 <= index < last's index, or < the array's length when last is absent.
    template <typename T>
    static bool CurrentExists(const ArrayIterator<T>& listIterator,
                              const std::type_identity_t<std::optional<ArrayIterator<T>>>& last = std::nullopt) {
        if (listIterator.Index() < 0) return false;
        return listIterator.Index() < (last ? last->Index() : listIterator.Length());
    }

    // Whether 0 <= index < the count of last's list, or of the position's own list when last
    // refers to no list. last's index is not looked at.
    template <typename L>
    static bool CurrentExists(const ListIterator<L>& listIterator,
                              const std::type_identity_t<ListIterator<L>>& last = {}) {
        if (listIterator.Index() < 0) return false;
        return listIterator.Index() < (last.HasList() ? last.Count() : listIterator.Count());
    }

    // The first position from first towards last whose element satisfies pred(element, val), or
    // last; val carries the caller's state so that pred needs no captures.
    template <typename T, typename V, typename Predicate>
    static ArrayIterator<T> FindIfNonAlloc(const ArrayIterator<T>& first, const ArrayIterator<T>& last, const V& val,
                                           Predicate&& pred) {
        return DorrinIterator::FindIf(first, last,
                                      [&](const T& element) -> bool { return CallChecked(pred, element, val); });
    }

private:
    template <Array A>
    using ElementOf = std::remove_cv_t<std::ranges::range_value_t<const A>>;

    template <Array A>
    static std::span<const ElementOf<A>> AsSpan(const A& array) {
        return std::span<const ElementOf<A>>(std::ranges::data(array), std::ranges::size(array));
    }

    template <ArrayOrList C>
    static auto WholeRange(const C& collection) {
        if constexpr (Array<C>) {
            using It = ArrayIterator<ElementOf<C>>;
            return std::pair(It::Begin(AsSpan(collection)), It::End(AsSpan(collection)));
        } else {
            using It = ListIterator<C>;
            return std::pair(It::Begin(collection), It::End(collection));
        }
    }

    template <typename Key, bool Largest, typename It, typename Selector>
    static Key Extremum(const std::pair<It, It>& range, Selector& selector) {
        auto key = [&selector](const auto& element) -> Key { return CallChecked(selector, element); };
        auto less = [&key](const auto& a, const auto& b) { return key(a) < key(b); };
        if constexpr (Largest)
            return key(MaxElement(range.first, range.second, less).Value());
        else
            return key(MinElement(range.first, range.second, less).Value());
    }
};

}  // namespace DorrinIterator::Extensions
