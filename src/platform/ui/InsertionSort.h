#pragma once
// A stable in-place sort for the UI's short lists (hits under a pointer, canvases). It only ever
// swaps neighbours, so an ordering that is not a strict weak order (NaN keys, rules that mix
// keys) gives some order instead of running out of bounds, which std::sort does not promise.

#include <utility>
#include <vector>

namespace Platform::UI::Detail {

template <typename T, typename Before>
void InsertionSort(std::vector<T>& items, Before before) {
    for (std::size_t i = 1; i < items.size(); ++i)
        for (std::size_t j = i; j > 0 && before(items[j], items[j - 1]); --j) std::swap(items[j], items[j - 1]);
}

}  // namespace Platform::UI::Detail
