#pragma once
// Generic list algorithms that call sites read like members of the collection.
//
// Argument kinds:
// - a sequence: any input range (a vector, a PooledList, a set, the entries of a map), walked once
//   from the front;
// - a list: an IndexedList (element access by position and a count);
// - an absent list: where a member accepts one, the list may be given as a pointer, and nullptr
//   reads like an empty list; the other members take the list itself, so none can be missing;
// - predicates, selectors and comparers: function pointers or any callables. State they need
//   comes in as the explicit context argument (value), so callers make them once, without
//   captures.
//
// Queries (the _NonAlloc members and the getters) create no collection and keep no reference to
// their arguments. Producers (the _Pooled members) hand out a pooled collection that the caller
// disposes exactly once; when a callable fails while one is filled, the collection goes back to
// its pool and the failure reaches the caller unchanged. Nothing here logs, asserts or locks.

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <ranges>
#include <span>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kivo/core/tools/pool/PooledArray.h"
#include "kivo/core/tools/pool/PooledList.h"
#include "kivo/core/types/optional/OptionalValue.h"
#include "kivo/core/utilities/lists/IndexedList.h"
#include "platform/math/Random.h"

namespace Kivo::Core::Utilities::TypeUtilities {

namespace ListUtilitiesDetail {

// A list given as itself or as a pointer to it.
template <typename S>
using ListOf = std::remove_cv_t<std::remove_pointer_t<std::remove_cvref_t<S>>>;

template <typename S>
concept ListOrAbsent = IndexedList<ListOf<S>>;

// The list behind a list-or-pointer argument; nullptr when absent.
template <typename S>
auto* Resolve(S& list) {
    if constexpr (std::is_pointer_v<S>)
        return list;
    else
        return &list;
}

template <typename S>
using ElementOfList = ElementOf<ListOf<S>>;

template <typename R>
using Reference = std::ranges::range_reference_t<R>;

template <typename T>
concept Nullable = std::is_constructible_v<T, std::nullptr_t>;

// A value to compare elements with, as opposed to a predicate over them.
template <typename V, typename Element>
concept Comparand = !std::predicate<V&, Element> && requires(const Element& element, const V& value) {
    { element == value } -> std::convertible_to<bool>;
};

}  // namespace ListUtilitiesDetail

class ListUtilities {
    template <typename T>
    using OptionalValue = Types::Optional::OptionalValue<T>;
    template <typename T>
    using PooledList = Tools::PooledList<T>;
    template <typename T>
    using PooledArray = Tools::PooledArray<T>;

public:
    // ---- predicate and counting queries (one pass, stopping where the answer is settled)

    // True for an empty list.
    template <std::ranges::input_range R, typename Predicate>
    static bool All_NonAlloc(R&& list, Predicate&& predicate) {
        return std::ranges::all_of(list, std::ref(predicate));
    }

    // False for an empty list.
    template <std::ranges::input_range R, typename Predicate>
    static bool Any_NonAlloc(R&& list, Predicate&& predicate) {
        return std::ranges::any_of(list, std::ref(predicate));
    }

    template <std::ranges::input_range R, typename V>
        requires ListUtilitiesDetail::Comparand<V, ListUtilitiesDetail::Reference<R>>
    static bool Contains_NonAlloc(R&& list, const V& value) {
        return FindFirstIndex_NonAlloc(list, value) >= 0;
    }

    template <std::ranges::input_range R, typename Predicate>
        requires std::predicate<Predicate&, ListUtilitiesDetail::Reference<R>>
    static bool Contains_NonAlloc(R&& list, Predicate&& predicate) {
        return Any_NonAlloc(list, predicate);
    }

    template <std::ranges::input_range R, typename TValue, typename Predicate>
    static bool Contains_NonAlloc(R&& list, const TValue& value, Predicate&& predicate) {
        return FindFirstIndex_NonAlloc(list, value, predicate) >= 0;
    }

    template <std::ranges::input_range R, typename Predicate>
    static int Count_NonAlloc(R&& list, Predicate&& predicate) {
        return static_cast<int>(std::ranges::count_if(list, std::ref(predicate)));
    }

    template <std::ranges::input_range R, typename TValue, typename Predicate>
    static int Count_NonAlloc(R&& list, const TValue& value, Predicate&& predicate) {
        return Count_NonAlloc(list, [&predicate, &value](auto&& element) -> bool { return predicate(element, value); });
    }

    template <std::ranges::input_range R, typename TValue, typename Predicate>
    static int Count(R&& enumerable, const TValue& value, Predicate&& predicate) {
        return Count_NonAlloc(enumerable, value, predicate);
    }

    // predicate(element, position), positions counting from 0 in enumeration order.
    template <std::ranges::input_range R, typename Predicate>
    static int Count_NonAlloc_Index(R&& list, Predicate&& predicate) {
        int count = 0;
        int position = 0;
        for (auto&& element : list)
            if (predicate(element, position++)) ++count;
        return count;
    }

    // 32-bit signed arithmetic that wraps on overflow.
    template <std::ranges::input_range R, typename Selector>
    static int Sum_NonAlloc(R&& list, Selector&& selector) {
        std::uint32_t sum = 0;
        for (auto&& element : list) sum += static_cast<std::uint32_t>(static_cast<int>(selector(element)));
        return static_cast<int>(sum);
    }

    // Whether some element of list is in set, by set's own membership test.
    template <std::ranges::input_range R, typename Set>
    static bool IntersectsWith(R&& list, const Set& set) {
        for (auto&& element : list)
            if (ListAccess::Has(set, element)) return true;
        return false;
    }

    // ---- searches

    template <std::ranges::input_range R, typename Filter>
        requires std::predicate<Filter&, ListUtilitiesDetail::Reference<R>>
    static int FindFirstIndex_NonAlloc(R&& list, Filter&& filter) {
        int position = 0;
        for (auto&& element : list) {
            if (filter(element)) return position;
            ++position;
        }
        return -1;
    }

    template <std::ranges::input_range R, typename TValue, typename Filter>
    static int FindFirstIndex_NonAlloc(R&& list, const TValue& value, Filter&& filter) {
        return FindFirstIndex_NonAlloc(list,
                                       [&filter, &value](auto&& element) -> bool { return filter(element, value); });
    }

    // The first element equal to value by the element's own equality; TValue may differ from T.
    template <std::ranges::input_range R, typename TValue>
        requires ListUtilitiesDetail::Comparand<TValue, ListUtilitiesDetail::Reference<R>>
    static int FindFirstIndex_NonAlloc(R&& list, const TValue& value) {
        return FindFirstIndex_NonAlloc(list, [&value](auto&& element) -> bool { return element == value; });
    }

    // The last accepted position; the count is read once.
    template <IndexedList L, typename Filter>
    static int FindFirstIndex_NonAlloc_Reverse(const L& list, Filter&& filter) {
        for (int i = ListAccess::CountOf(list) - 1; i >= 0; --i)
            if (filter(list[i])) return i;
        return -1;
    }

    // The default of T when nothing is accepted.
    template <IndexedList L, typename Filter>
    static ElementOf<L> FindFirst_NonAlloc(const L& list, Filter&& filter) {
        return Internal_At(list, FindFirstIndex_NonAlloc(list, filter)).value;
    }

    template <IndexedList L, typename TValue, typename Filter>
    static ElementOf<L> FindFirst_NonAlloc(const L& list, const TValue& value, Filter&& filter) {
        return Internal_At(list, FindFirstIndex_NonAlloc(list, value, filter)).value;
    }

    // Empty when nothing is accepted, so that a found default can be told from absence.
    template <IndexedList L, typename Filter>
    static OptionalValue<ElementOf<L>> FindFirst_NonAlloc_Value(const L& list, Filter&& filter) {
        return AsOptionalValue(Internal_At(list, FindFirstIndex_NonAlloc(list, filter)));
    }

    template <IndexedList L, typename TState, typename Func>
    static OptionalValue<ElementOf<L>> FindFirst_NonAlloc_Value(const L& list, const TState& value, Func&& func) {
        return AsOptionalValue(Internal_At(list, FindFirstIndex_NonAlloc(list, value, func)));
    }

    // The first element whose key, selected by filter, equals value; the default when none.
    template <std::ranges::input_range R, typename TValue, typename Filter>
    static std::ranges::range_value_t<R> Find_NonAlloc(R&& enumerable, const TValue& value, Filter&& filter) {
        for (auto&& element : enumerable)
            if (filter(element) == value) return element;
        return {};
    }

    // Element 0; nullptr for an absent or empty list.
    template <ListUtilitiesDetail::ListOrAbsent S>
        requires ListUtilitiesDetail::Nullable<ListUtilitiesDetail::ElementOfList<S>>
    static ListUtilitiesDetail::ElementOfList<S> First_NonAlloc(const S& list) {
        return AsOptionalRef(Internal_GetValue(list, 0));
    }

    // Element 0; empty for an absent or empty list.
    template <ListUtilitiesDetail::ListOrAbsent S>
    static OptionalValue<ListUtilitiesDetail::ElementOfList<S>> FirstValue_NonAlloc(const S& list) {
        return AsOptionalValue(Internal_GetValue(list, 0));
    }

    // comparer(candidate, best) tells whether the candidate is better than the best so far; a strict
    // comparison keeps the first of equal maxima. The default for an absent or empty list.
    template <ListUtilitiesDetail::ListOrAbsent S, typename Comparer>
    static ListUtilitiesDetail::ElementOfList<S> Max_NonAlloc(const S& list, Comparer&& comparer) {
        const auto* target = ListUtilitiesDetail::Resolve(list);
        if (IsEmptyOrNull(target)) return {};
        ListUtilitiesDetail::ElementOfList<S> best = (*target)[0];
        for (int i = 1, count = ListAccess::CountOf(*target); i < count; ++i) {
            auto&& candidate = (*target)[i];
            if (comparer(candidate, best)) best = candidate;
        }
        return best;
    }

    template <ListUtilitiesDetail::ListOrAbsent S, typename TValue, typename Comparer>
    static ListUtilitiesDetail::ElementOfList<S> Max_NonAlloc(const S& list, const TValue& value, Comparer&& comparer) {
        return Max_NonAlloc(list, [&comparer, &value](auto&& candidate, auto&& best) -> bool {
            return comparer(candidate, best, value);
        });
    }

    // ---- positional getters: an out-of-range index never fails

    template <ListUtilitiesDetail::ListOrAbsent S>
    static bool IsEmptyOrNull(const S& list) {
        const auto* target = ListUtilitiesDetail::Resolve(list);
        return !target || ListAccess::CountOf(*target) == 0;
    }

    // Count - 1; -1 for an absent or empty list.
    template <ListUtilitiesDetail::ListOrAbsent S>
    static int MaxIndex(const S& list) {
        const auto* target = ListUtilitiesDetail::Resolve(list);
        return target ? ListAccess::CountOf(*target) - 1 : -1;
    }

    template <IndexedList L, typename V>
        requires(!std::invocable<V&> && std::convertible_to<const V&, ElementOf<L>>)
    static ElementOf<L> GetValueOrDefault(const L& list, int index, const V& defaultValue) {
        Found<ElementOf<L>> found = Internal_At(list, index);
        return found.found ? std::move(found.value) : ElementOf<L>(defaultValue);
    }

    // The provider is called only for an out-of-range index; a null provider gives the default.
    template <IndexedList L, std::invocable Provider>
    static ElementOf<L> GetValueOrDefault(const L& list, int index, Provider&& defaultValueFunc) {
        Found<ElementOf<L>> found = Internal_At(list, index);
        if (found.found) return std::move(found.value);
        if constexpr (std::is_pointer_v<std::remove_cvref_t<Provider>>)
            if (!defaultValueFunc) return {};
        return defaultValueFunc();
    }

    template <IndexedList L>
    static ElementOf<L> GetValueOrDefault(const L& list, int index) {
        return GetValueOrDefault(list, index, static_cast<ElementOf<L> (*)()>(nullptr));
    }

    template <ListUtilitiesDetail::ListOrAbsent S>
        requires ListUtilitiesDetail::Nullable<ListUtilitiesDetail::ElementOfList<S>>
    static ListUtilitiesDetail::ElementOfList<S> GetValue_OptionalRef(const S& list, int index) {
        return AsOptionalRef(Internal_GetValue(list, index));
    }

    template <ListUtilitiesDetail::ListOrAbsent S>
    static OptionalValue<ListUtilitiesDetail::ElementOfList<S>> GetValue_OptionalValue(const S& list, int index) {
        return AsOptionalValue(Internal_GetValue(list, index));
    }

    // The index wraps: -1 reads the last element, Count the first.
    template <ListUtilitiesDetail::ListOrAbsent S>
    static ListUtilitiesDetail::ElementOfList<S> GetValueModded(const S& list, int index) {
        return Internal_GetValueModded(list, index).value;
    }

    template <ListUtilitiesDetail::ListOrAbsent S>
        requires ListUtilitiesDetail::Nullable<ListUtilitiesDetail::ElementOfList<S>>
    static ListUtilitiesDetail::ElementOfList<S> GetValueModded_OptionalRef(const S& list, int index) {
        return AsOptionalRef(Internal_GetValueModded(list, index));
    }

    template <ListUtilitiesDetail::ListOrAbsent S>
    static OptionalValue<ListUtilitiesDetail::ElementOfList<S>> GetValueModded_OptionalValue(const S& list,
                                                                                             int index) {
        return AsOptionalValue(Internal_GetValueModded(list, index));
    }

    // The index is clamped into the list.
    template <ListUtilitiesDetail::ListOrAbsent S>
    static ListUtilitiesDetail::ElementOfList<S> GetValueClamped(const S& list, int index) {
        return Internal_GetValueClamped(list, index).value;
    }

    template <ListUtilitiesDetail::ListOrAbsent S>
        requires ListUtilitiesDetail::Nullable<ListUtilitiesDetail::ElementOfList<S>>
    static ListUtilitiesDetail::ElementOfList<S> GetValueClamped_OptionalRef(const S& list, int index) {
        return AsOptionalRef(Internal_GetValueClamped(list, index));
    }

    template <ListUtilitiesDetail::ListOrAbsent S>
    static OptionalValue<ListUtilitiesDetail::ElementOfList<S>> GetValueClamped_OptionalValue(const S& list,
                                                                                              int index) {
        return AsOptionalValue(Internal_GetValueClamped(list, index));
    }

    // ---- random picks from the engine's shared generator: one draw per call, none when empty

    template <ListUtilitiesDetail::ListOrAbsent S>
    static ListUtilitiesDetail::ElementOfList<S> RandomElement(const S& list) {
        int index = -1;
        return RandomElement(list, index);
    }

    // Writes the chosen position to index, -1 for an absent or empty list.
    template <ListUtilitiesDetail::ListOrAbsent S>
    static ListUtilitiesDetail::ElementOfList<S> RandomElement(const S& list, int& index) {
        index = -1;
        const auto* target = ListUtilitiesDetail::Resolve(list);
        if (IsEmptyOrNull(target)) return {};
        index = Platform::Random::Range(0, ListAccess::CountOf(*target));
        return (*target)[index];
    }

    template <ListUtilitiesDetail::ListOrAbsent S>
    static ListUtilitiesDetail::ElementOfList<S> RandomElementOrDefault(const S& list) {
        return RandomElement(list);
    }

    template <ListUtilitiesDetail::ListOrAbsent S>
    static ListUtilitiesDetail::ElementOfList<S> RandomElementOrValue(const S& list,
                                                                      ListUtilitiesDetail::ElementOfList<S> value) {
        int index = -1;
        auto element = RandomElement(list, index);
        return index < 0 ? std::move(value) : std::move(element);
    }

    // ---- pooled producers

    // The accepted elements in enumeration order.
    template <std::ranges::input_range R, typename Predicate>
    static PooledList<std::ranges::range_value_t<R>> Filter_Pooled(R&& list, Predicate&& predicate) {
        return FilledOrGivenBack(PooledList<std::ranges::range_value_t<R>>::New(), [&](const auto& result) {
            auto& accepted = *result.InnerList();
            for (auto&& element : list)
                if (predicate(element)) accepted.push_back(element);
        });
    }

    // The accepted elements in position order; predicate(element, value).
    template <IndexedList L, typename TValue, typename Predicate>
    static PooledList<ElementOf<L>> Filter_Pooled(const L& list, const TValue& value, Predicate&& predicate) {
        return Internal_FilterByPosition(
            list, [&predicate, &value](auto&& element, int) -> bool { return predicate(element, value); });
    }

    // predicate(element, position).
    template <IndexedList L, typename Predicate>
    static PooledList<ElementOf<L>> Filter_Pooled_Indexed(const L& list, Predicate&& predicate) {
        return Internal_FilterByPosition(list, predicate);
    }

    // predicate(element, position, value).
    template <IndexedList L, typename TValue, typename Predicate>
    static PooledList<ElementOf<L>> Filter_Pooled_Indexed(const L& list, const TValue& value, Predicate&& predicate) {
        return Internal_FilterByPosition(list, [&predicate, &value](auto&& element, int position) -> bool {
            return predicate(element, position, value);
        });
    }

    // Position i holds selector(list[i]). With length given, only the first length elements are
    // mapped: the result's Length is the smaller of length and the count, so every position
    // below it is written and none past the list is read. A negative length is refused with
    // ArgumentException.
    template <IndexedList L, typename Selector>
    static auto Select_Pooled(const L& list, Selector&& selector, std::optional<int> length = std::nullopt) {
        using TValue = std::remove_cvref_t<std::invoke_result_t<Selector&, decltype(list[0])>>;
        int count = ListAccess::CountOf(list);
        int mapped = length ? std::min(*length, count) : count;
        return FilledOrGivenBack(PooledArray<TValue>(mapped), [&](const PooledArray<TValue>& result) {
            std::span<TValue> array = result.InnerArray();
            for (int i = 0; i < mapped; ++i) array[static_cast<std::size_t>(i)] = selector(list[i]);
        });
    }

    // A copy of the list sorted by sorter(a, b), true when a goes before b; not stable. The list is
    // left as it is. A heap sort never leaves the array even for a sorter that is not a strict
    // weak order (such as <=), as std::sort may.
    template <IndexedList L, typename Sorter>
    static PooledArray<ElementOf<L>> Sort_Pooled(const L& list, Sorter&& sorter) {
        using T = ElementOf<L>;
        return FilledOrGivenBack(PooledArray<T>(list), [&sorter](const PooledArray<T>& result) {
            std::span<T> used = result.InnerArray().first(static_cast<std::size_t>(result.Length()));
            auto before = [&sorter](const T& a, const T& b) -> bool { return sorter(a, b); };
            std::ranges::make_heap(used, before);
            std::ranges::sort_heap(used, before);
        });
    }

    // Clears reuseDict, then groups the selected values by the selected keys, each group in
    // sequence order; returns reuseDict itself. Earlier group lists are dropped, not reused.
    template <std::ranges::input_range R, typename KeySelector, typename ValueSelector, typename Dictionary>
    static Dictionary& GroupBy_Pooled(R&& list, KeySelector&& keySelector, ValueSelector&& valueSelector,
                                      Dictionary& reuseDict) {
        reuseDict.clear();
        for (auto&& element : list) {
            auto key = keySelector(element);
            auto value = valueSelector(element);
            reuseDict[std::move(key)].push_back(std::move(value));
        }
        return reuseDict;
    }

    // The same into a new dictionary keyed by the key type's own equality.
    template <std::ranges::input_range R, typename KeySelector, typename ValueSelector>
    static auto GroupBy_Pooled(R&& list, KeySelector&& keySelector, ValueSelector&& valueSelector) {
        using TKey = std::decay_t<std::invoke_result_t<KeySelector&, ListUtilitiesDetail::Reference<R>>>;
        using TValue = std::decay_t<std::invoke_result_t<ValueSelector&, ListUtilitiesDetail::Reference<R>>>;
        std::unordered_map<TKey, std::vector<TValue>> dictionary;
        GroupBy_Pooled(list, keySelector, valueSelector, dictionary);
        return dictionary;
    }

    // ---- mutators

    // Removes in place every element that predicate(element, value) accepts, visiting from the
    // back so that no element still to be visited moves.
    template <typename L, typename TValue, typename Predicate>
        requires IndexedList<std::remove_cvref_t<L>>
    static void RemoveAll_NonAlloc(L&& list, const TValue& value, Predicate&& predicate) {
        for (int i = ListAccess::CountOf(list) - 1; i >= 0; --i)
            if (predicate(list[i], value)) ListAccess::RemoveAt(list, i);
    }

    // Appends value when the list lacks it (by the list's membership test); true when appended.
    template <typename S, typename V>
        requires ListUtilitiesDetail::ListOrAbsent<S>
    static bool TryAddUnique(S&& list, V&& value) {
        auto* target = ListUtilitiesDetail::Resolve(list);
        if (!target || ListAccess::Has(*target, value)) return false;
        ListAccess::Append(*target, std::forward<V>(value));
        return true;
    }

    // Appends each element the list lacks, in order; true when at least one was appended. The
    // sequence is not read when the list is absent.
    template <typename S, std::ranges::input_range R>
        requires ListUtilitiesDetail::ListOrAbsent<S>
    static bool TryAddRangeUnique(S&& list, R&& enumerable) {
        auto* target = ListUtilitiesDetail::Resolve(list);
        if (!target) return false;
        bool added = false;
        for (auto&& element : enumerable) {
            if (ListAccess::Has(*target, element)) continue;
            ListAccess::Append(*target, element);
            added = true;
        }
        return added;
    }

private:
    template <typename T>
    struct Found {
        bool found = false;
        T value{};
    };

    template <IndexedList L>
    static Found<ElementOf<L>> Internal_At(const L& list, int index) {
        if (index < 0 || index >= ListAccess::CountOf(list)) return {};
        return {true, list[index]};
    }

    template <ListUtilitiesDetail::ListOrAbsent S>
    static Found<ListUtilitiesDetail::ElementOfList<S>> Internal_GetValue(const S& list, int index) {
        const auto* target = ListUtilitiesDetail::Resolve(list);
        if (!target) return {};
        return Internal_At(*target, index);
    }

    template <ListUtilitiesDetail::ListOrAbsent S>
    static Found<ListUtilitiesDetail::ElementOfList<S>> Internal_GetValueModded(const S& list, int index) {
        const auto* target = ListUtilitiesDetail::Resolve(list);
        if (IsEmptyOrNull(target)) return {};
        int count = ListAccess::CountOf(*target);
        int position = index % count;
        if (position < 0) position += count;
        return Internal_At(*target, position);
    }

    template <ListUtilitiesDetail::ListOrAbsent S>
    static Found<ListUtilitiesDetail::ElementOfList<S>> Internal_GetValueClamped(const S& list, int index) {
        const auto* target = ListUtilitiesDetail::Resolve(list);
        if (IsEmptyOrNull(target)) return {};
        return Internal_At(*target, std::clamp(index, 0, ListAccess::CountOf(*target) - 1));
    }

    template <typename T>
    static T AsOptionalRef(Found<T> found) {
        return found.found ? std::move(found.value) : T(nullptr);
    }

    template <typename T>
    static OptionalValue<T> AsOptionalValue(Found<T> found) {
        return found.found ? OptionalValue<T>(std::move(found.value)) : OptionalValue<T>();
    }

    // Fills a pooled collection; on failure gives it back to its pool before passing the failure on.
    template <typename Pooled, typename Fill>
    static Pooled FilledOrGivenBack(Pooled result, Fill&& fill) {
        try {
            fill(result);
        } catch (...) {
            result.Dispose();
            throw;
        }
        return result;
    }

    template <IndexedList L, typename Accept>
    static PooledList<ElementOf<L>> Internal_FilterByPosition(const L& list, Accept&& accept) {
        return FilledOrGivenBack(PooledList<ElementOf<L>>::New(), [&](const PooledList<ElementOf<L>>& result) {
            std::vector<ElementOf<L>>& accepted = *result.InnerList();
            for (int i = 0; i < ListAccess::CountOf(list); ++i) {
                auto&& element = list[i];
                if (accept(element, i)) accepted.push_back(element);
            }
        });
    }
};

}  // namespace Kivo::Core::Utilities::TypeUtilities
