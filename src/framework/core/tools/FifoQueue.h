#pragma once
// A first-in first-out queue in one ring of slots that grows by doubling and never shrinks, so a
// queue whose length stays within what it once held allocates nothing (std::deque allocates and
// frees a block each time its ends cross one). Not thread-safe.

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/object/Exceptions.h"

namespace Velmo::Tamber::Tools {

template <typename T>
class FifoQueue {
public:
    bool empty() const { return _count == 0; }
    std::size_t size() const { return _count; }

    void push_back(T value) {
        if (_count == _slots.size()) Grow();
        _slots[(_head + _count) % _slots.size()] = std::move(value);
        ++_count;
    }
    // InvalidOperationException for an empty queue.
    const T& front() const {
        if (_count == 0) throw Platform::InvalidOperationException("The queue is empty.");
        return _slots[_head];
    }
    void pop_front() {
        if (_count == 0) throw Platform::InvalidOperationException("The queue is empty.");
        _slots[_head] = T();
        _head = (_head + 1) % _slots.size();
        --_count;
    }
    void clear() {
        for (std::size_t i = 0; i < _count; ++i) _slots[(_head + i) % _slots.size()] = T();
        _head = 0;
        _count = 0;
    }

private:
    void Grow() {
        std::vector<T> grown(_slots.empty() ? 4 : _slots.size() * 2);
        for (std::size_t i = 0; i < _count; ++i) grown[i] = std::move(_slots[(_head + i) % _slots.size()]);
        _slots = std::move(grown);
        _head = 0;
    }

    std::vector<T> _slots;
    std::size_t _head = 0;
    std::size_t _count = 0;
};

}  // namespace Velmo::Tamber::Tools
