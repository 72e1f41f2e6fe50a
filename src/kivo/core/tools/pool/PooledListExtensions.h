#pragma once

#include <ranges>
#include <utility>

#include "kivo/core/tools/pool/PooledList.h"

namespace Kivo::Core::Tools {

class PooledListExtensions {
public:
    // A new pooled list holding the sequence's elements in order; the caller owns it.
    template <std::ranges::input_range R>
    static PooledList<std::ranges::range_value_t<R>> ToPooledList(R&& source) {
        return PooledList<std::ranges::range_value_t<R>>(std::forward<R>(source));
    }
};

}  // namespace Kivo::Core::Tools
