#pragma once
// The iterator of the pooled collections, for range-for and the standard range algorithms. Like
// the enumerator it walks by position and compares with the collection's current count at every
// step, so appending during a walk reaches the new elements and removing never reads past the
// end. Every element read goes through the collection's checked indexer.

#include <cstddef>
#include <iterator>
#include <utility>

namespace Kivo::Core::Tools {

template <typename Collection>
class PositionIterator {
public:
    using iterator_concept = std::input_iterator_tag;
    using value_type = typename Collection::value_type;
    using difference_type = std::ptrdiff_t;

    PositionIterator() = default;
    explicit PositionIterator(Collection collection) : _collection(std::move(collection)) {}

    value_type& operator*() const { return _collection[_position]; }

    PositionIterator& operator++() {
        ++_position;
        return *this;
    }
    void operator++(int) { ++_position; }

    friend bool operator==(const PositionIterator& it, std::default_sentinel_t) { return it.AtEnd(); }

private:
    bool AtEnd() const { return _position >= _collection.EnumerationCount(); }

    Collection _collection;
    int _position = 0;
};

}  // namespace Kivo::Core::Tools
