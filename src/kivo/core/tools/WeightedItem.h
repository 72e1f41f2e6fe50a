#pragma once
// One entry of a WeightedArray: an item and its weight. A weight below 0, or one that is not a
// number, is stored as 0, so an entry never has a negative weight and never spoils the total.

#include <cmath>
#include <utility>

namespace Kivo::Core::Tools {

template <typename T>
class WeightedItem {
public:
    WeightedItem() = default;
    WeightedItem(T item, float weight)
        : Item_(std::move(item)), Weight_(std::isnan(weight) || weight < 0 ? 0.0f : weight) {}

    const T& Item() const { return Item_; }
    float Weight() const { return Weight_; }

private:
    T Item_{};
    float Weight_ = 0.0f;
};

}  // namespace Kivo::Core::Tools
