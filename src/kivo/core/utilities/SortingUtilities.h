#pragma once
// Sorts by a caller's comparison without allocating: the caller hands in the source, a result
// array of its own and the number of leading elements to sort, and the sorted elements are
// written to the first `length` slots of the result. The result may be the source itself; the
// sort then works in place, otherwise the source is never changed.
//
// comparison(a, b) returns a signed integer: negative when a belongs before b, zero when they
// are equal, positive when a belongs after b. An error it throws reaches the caller, and the
// written stretch of the result is then in no particular order. An inconsistent comparison never
// makes a sort leave its arrays or loop for ever; the order is then unspecified.
//
// Any thread may sort. The quicksort keeps its pending ranges in two per-thread stacks, so a
// comparison must not start another quicksort on the same thread: that is refused with
// InvalidOperationException.

#include <array>
#include <concepts>
#include <cstddef>
#include <functional>
#include <ranges>
#include <span>
#include <type_traits>
#include <utility>

#include "platform/object/Exceptions.h"

namespace Kivo::Core::Utilities {

class SortingUtilities {
public:
    static constexpr int StackDepth = 32;
    // Ranges of this many elements or fewer are insertion-sorted rather than partitioned.
    static constexpr int InsertionSortRange = 16;

    // Stable: equal elements keep their input order.
    template <typename Source, typename Result, typename Comparison>
    static void InsertionSortNonAlloc(Source&& array, Result&& result, int length, Comparison&& comparison) {
        auto target = std::span(result);
        CopyLeading(std::span(array), target, length);
        if (length < 2) return;
        RequireComparison(comparison);
        InsertionSortRangeInternal(target, 0, length - 1, comparison);
    }

    // Equal elements keep their order for up to 16 elements and may change it for more. A
    // length below 1 writes nothing and is no error.
    template <typename Source, typename Result, typename Comparison>
    static void QuickSortNonAlloc(Source&& array, Result&& result, int length, Comparison&& comparison) {
        if (length < 1) return;
        if (length < InsertionSortRange) {
            InsertionSortNonAlloc(array, result, length, comparison);
            return;
        }
        StackLease stacks;  // first, so that a refused nested sort writes nothing
        auto target = std::span(result);
        CopyLeading(std::span(array), target, length);
        RequireComparison(comparison);
        SortPendingRanges(target, length, comparison);
    }

    // Partitions array[left..right] (at least 17 elements) around a median-of-three pivot and
    // returns the pivot's final index, which lies in [left, right - 1].
    template <typename T, typename Comparison>
    static int Partition(std::span<T> array, int left, int right, Comparison& comparison) {
        int mid = left + (right - left) / 2;
        if (Compare(comparison, array, left, mid) > 0) Swap(array, left, mid);
        if (Compare(comparison, array, left, right) > 0) Swap(array, left, right);
        if (Compare(comparison, array, mid, right) > 0) Swap(array, mid, right);
        // The pivot is parked at right - 1 and read there: the scans never move that slot, and
        // comparing in place needs no copy of the element.
        int pivot = right - 1;
        Swap(array, mid, pivot);
        int i = left;
        int j = pivot;
        while (true) {
            while (i < pivot) {
                ++i;
                if (Compare(comparison, array, i, pivot) >= 0) break;
            }
            while (j > left) {
                --j;
                if (Compare(comparison, array, j, pivot) <= 0) break;
            }
            if (i >= j) break;
            Swap(array, i, j);
        }
        Swap(array, i, pivot);
        return i;
    }

    // Stable insertion sort of array[left..right] in place. The left operand of every comparison
    // is the element already in place, and only a strictly positive result moves it.
    template <typename T, typename Comparison>
    static void InsertionSortRangeInternal(std::span<T> array, int left, int right, Comparison& comparison) {
        for (int k = left + 1; k <= right; ++k) {
            T key = std::move(array[static_cast<std::size_t>(k)]);
            int j = k;
            while (j > left && comparison(array[static_cast<std::size_t>(j - 1)], key) > 0) {
                array[static_cast<std::size_t>(j)] = std::move(array[static_cast<std::size_t>(j - 1)]);
                --j;
            }
            array[static_cast<std::size_t>(j)] = std::move(key);
        }
    }

    template <typename T>
    static void Swap(std::span<T> array, int i, int j) {
        if (i == j) return;
        using std::swap;
        swap(array[static_cast<std::size_t>(i)], array[static_cast<std::size_t>(j)]);
    }

private:
    // One stack of pending ranges: entry k of the left stack is the first index, entry k of the
    // right stack the last index (inclusive) of the k-th range. Scratch between calls.
    static thread_local inline std::array<int, StackDepth> ThreadLocalLeftStack{};
    static thread_local inline std::array<int, StackDepth> ThreadLocalRightStack{};
    static thread_local inline bool StacksInUse = false;

    // Holds this thread's stacks for one quicksort, also when the comparison throws.
    class StackLease {
    public:
        StackLease() {
            if (StacksInUse)
                throw Platform::InvalidOperationException(
                    "A quicksort was started from a comparison of a quicksort on the same thread.");
            StacksInUse = true;
        }
        ~StackLease() { StacksInUse = false; }
        StackLease(const StackLease&) = delete;
        StackLease& operator=(const StackLease&) = delete;
    };

    // Sorts result[0..length) with this thread's stacks. The larger part of a partition is
    // pushed first and the smaller on top, so the smaller is sorted next and no more than
    // log2(length) + 1 ranges are ever pending.
    template <typename T, typename Comparison>
    static void SortPendingRanges(std::span<T> result, int length, Comparison& comparison) {
        int count = 0;
        Push(count, 0, length - 1);
        while (count > 0) {
            --count;
            int left = ThreadLocalLeftStack[static_cast<std::size_t>(count)];
            int right = ThreadLocalRightStack[static_cast<std::size_t>(count)];
            if (right - left < InsertionSortRange) {
                InsertionSortRangeInternal(result, left, right, comparison);
                continue;
            }
            int p = Partition(result, left, right, comparison);
            PushParts(count, left, p, right);
        }
    }

    // Pushes the parts of [left, right] around p that hold at least two elements, the larger
    // first; on a tie the left part first.
    static void PushParts(int& count, int left, int p, int right) {
        bool leftPending = left < p - 1;
        bool rightPending = p + 1 < right;
        bool leftFirst = (p - left) >= (right - p);
        if (leftFirst) {
            if (leftPending) Push(count, left, p - 1);
            if (rightPending) Push(count, p + 1, right);
        } else {
            if (rightPending) Push(count, p + 1, right);
            if (leftPending) Push(count, left, p - 1);
        }
    }

    static void Push(int& count, int left, int right) {
        if (count >= StackDepth) [[unlikely]]
            throw Platform::InvalidOperationException("The quicksort ran out of pending-range slots.");
        ThreadLocalLeftStack[static_cast<std::size_t>(count)] = left;
        ThreadLocalRightStack[static_cast<std::size_t>(count)] = right;
        ++count;
    }

    template <typename T, typename Comparison>
    static int Compare(Comparison& comparison, std::span<T> array, int a, int b) {
        return static_cast<int>(comparison(array[static_cast<std::size_t>(a)], array[static_cast<std::size_t>(b)]));
    }

    // Copies source[0..length) to result[0..length) after checking that both hold that many.
    template <typename S, typename R>
    static void CopyLeading(std::span<S> source, std::span<R> result, int length) {
        static_assert(std::same_as<std::remove_const_t<S>, R>, "The source and the result hold different types.");
        if (length < 0) throw Platform::ArgumentException("The length to sort is negative.");
        auto count = static_cast<std::size_t>(length);
        if (count > source.size()) throw Platform::ArgumentException("The length to sort exceeds the source array.");
        if (count > result.size()) throw Platform::ArgumentException("The length to sort exceeds the result array.");
        if (static_cast<const void*>(source.data()) == static_cast<const void*>(result.data())) return;
        for (std::size_t i = 0; i < count; ++i) result[i] = source[i];
    }

    // A comparison that can be empty (a function pointer or a std::function) fails with
    // NullReferenceException, as the first comparison would.
    template <typename Comparison>
    static void RequireComparison(const Comparison& comparison) {
        using C = std::remove_cvref_t<Comparison>;
        if constexpr (std::is_pointer_v<C> || IsFunction<C>::value) {
            if (!comparison) throw Platform::NullReferenceException("The comparison is missing.");
        }
    }

    template <typename C>
    struct IsFunction : std::false_type {};
    template <typename Signature>
    struct IsFunction<std::function<Signature>> : std::true_type {};
};

}  // namespace Kivo::Core::Utilities
