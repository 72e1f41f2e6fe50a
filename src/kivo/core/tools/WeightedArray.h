#pragma once
// Items with weights, drawn with a probability proportional to their weight from the engine's
// shared random generator. Lookups never fail on a bad index: they give the default item or 0.
// Draws allocate nothing. Main thread only; locks nothing.

#include <cstddef>
#include <utility>
#include <vector>

#include "kivo/core/tools/WeightedItem.h"
#include "platform/math/Random.h"
#include "platform/object/Exceptions.h"

namespace Kivo::Core::Tools {

template <typename T>
class WeightedArray {
public:
    WeightedArray() = default;
    // The entries as authored, in index order.
    explicit WeightedArray(std::vector<WeightedItem<T>> items) : Items_(std::move(items)) {}

    int Count() const { return static_cast<int>(Items_.size()); }

    // Added in index order, as the draw adds them.
    float TotalWeight() const {
        float total = 0.0f;
        for (const WeightedItem<T>& entry : Items_) total += entry.Weight();
        return total;
    }

    // -1 when empty; 0 for a single entry whatever its weight; any entry alike when no weight
    // is above 0. Otherwise an entry of weight 0 is never drawn.
    int GetRandomIndex() const {
        if (Items_.empty()) return -1;
        if (Items_.size() == 1) return 0;
        float total = TotalWeight();
        if (total <= 0.0f) return Platform::Random::Range(0, Count());
        return IndexAt(Platform::Random::Range(0.0f, total));
    }

    T GetRandomItem() const { return GetItemByIndex(GetRandomIndex()); }

    // count draws with replacement; a negative count is refused with ArgumentException.
    std::vector<T> GetRandomItems(int count) const {
        if (count < 0) throw Platform::ArgumentException("The number of items to draw is negative.");
        std::vector<T> items;
        items.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) items.push_back(GetRandomItem());
        return items;
    }

    T GetItemByIndex(int index) const { return IsValid(index) ? Entry(index).Item() : T{}; }
    float GetWeightByIndex(int index) const { return IsValid(index) ? Entry(index).Weight() : 0.0f; }

    float GetNormalizedWeightByIndex(int index) const {
        float total = TotalWeight();
        return total > 0.0f ? GetWeightByIndex(index) / total : 0.0f;
    }

    void AddItem(T item, float weight) { Items_.emplace_back(std::move(item), weight); }

    // Nothing happens for an index outside the entries.
    void SetWeight(int index, float weight) {
        if (!IsValid(index)) return;
        WeightedItem<T>& entry = Items_[static_cast<std::size_t>(index)];
        entry = WeightedItem<T>(entry.Item(), weight);
    }

private:
    bool IsValid(int index) const { return index >= 0 && index < Count(); }
    const WeightedItem<T>& Entry(int index) const { return Items_[static_cast<std::size_t>(index)]; }

    // The first index whose running sum exceeds drawn. A draw equal to the total passes every
    // sum; it goes to the last entry that can be drawn at all, never to a trailing weight of 0.
    int IndexAt(float drawn) const {
        float sum = 0.0f;
        int lastDrawable = Count() - 1;
        for (int i = 0; i < Count(); ++i) {
            float weight = Entry(i).Weight();
            sum += weight;
            if (sum > drawn) return i;
            if (weight > 0.0f) lastDrawable = i;
        }
        return lastDrawable;
    }

    std::vector<WeightedItem<T>> Items_;
};

}  // namespace Kivo::Core::Tools
