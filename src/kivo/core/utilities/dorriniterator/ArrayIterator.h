#pragma once
// A position in an array: the array (a view, never owned) and a signed index that may lie
// outside it. The whole array runs from index 0 to the end position, whose index is the length.

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/object/Exceptions.h"

namespace DorrinIterator {

template <typename T>
class ArrayIterator {
public:
    // Refers to no array.
    ArrayIterator() = default;
    ArrayIterator(std::span<const T> array, int index) : _array(array), _hasArray(true), _index(index) {}

    static ArrayIterator Begin(std::span<const T> array) { return ArrayIterator(array, 0); }
    static ArrayIterator End(std::span<const T> array) { return ArrayIterator(array, static_cast<int>(array.size())); }

    bool HasArray() const noexcept { return _hasArray; }
    int Index() const noexcept { return _index; }

    // NullReferenceException when the position refers to no array.
    std::span<const T> Array() const {
        if (!_hasArray) throw Platform::NullReferenceException("The array position refers to no array.");
        return _array;
    }
    int Length() const { return static_cast<int>(Array().size()); }

    // The element at the index; std::out_of_range outside the array.
    const T& Value() const {
        std::span<const T> array = Array();
        if (_index < 0 || static_cast<std::size_t>(_index) >= array.size())
            throw std::out_of_range("Index " + std::to_string(_index) + " is outside the array of length " +
                                    std::to_string(array.size()) + ".");
        return array[static_cast<std::size_t>(_index)];
    }

    ArrayIterator& operator++() {
        ++_index;
        return *this;
    }

    // The same array and the same index.
    friend bool operator==(const ArrayIterator& a, const ArrayIterator& b) {
        return a._hasArray == b._hasArray && a._array.data() == b._array.data() &&
               a._array.size() == b._array.size() && a._index == b._index;
    }

private:
    std::span<const T> _array;
    bool _hasArray = false;
    int _index = 0;
};

}  // namespace DorrinIterator
