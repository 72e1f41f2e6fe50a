#pragma once
// Hands out the elements of a fixed pool in random order, each once per cycle, then starts the
// next cycle (a shuffle bag); the last element of one cycle may be the first of the next. Draws
// from the engine's shared random generator; after the first cycle a draw allocates nothing.
// Main thread only; locks nothing.

#include <cstddef>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "platform/math/Random.h"

namespace Kivo::Core::Tools {

template <typename T>
class ListNonRepeatingRandomProvider {
public:
    // Copies the pool: later changes to the source do not reach the provider.
    template <std::ranges::input_range R>
    explicit ListNonRepeatingRandomProvider(R&& pool) : _pool(std::ranges::begin(pool), std::ranges::end(pool)) {
        _activePool.reserve(_pool.size());
        RefreshActivePool();
    }

    int Size() const { return static_cast<int>(_pool.size()); }

    // An empty pool has nothing to hand out: std::out_of_range.
    int GetNextIndex() {
        if (_activePool.empty()) RefreshActivePool();
        if (_activePool.empty()) throw std::out_of_range("The provider's pool is empty.");
        auto position = _activePool.begin() + Platform::Random::Range(0, static_cast<int>(_activePool.size()));
        int index = *position;
        _activePool.erase(position);
        return index;
    }

    // Valid while the provider lives.
    const T& GetNext() { return _pool[static_cast<std::size_t>(GetNextIndex())]; }

private:
    void RefreshActivePool() {
        for (int i = 0; i < Size(); ++i) _activePool.push_back(i);
    }

    std::vector<T> _pool;
    std::vector<int> _activePool;
};

}  // namespace Kivo::Core::Tools
