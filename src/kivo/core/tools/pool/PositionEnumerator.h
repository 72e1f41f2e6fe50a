#pragma once
// The value enumerator of the pooled collections: walks by position against the collection's
// current count, read at every step, so a change during the walk is neither detected nor
// reported. Current is the default value before the first step and after the end.
//
// The collection gives EnumerationCount() (0 when it holds nothing) and an indexer.

#include <utility>

namespace Kivo::Core::Tools {

template <typename Collection>
class PositionEnumerator {
public:
    using value_type = typename Collection::value_type;

    PositionEnumerator() = default;
    explicit PositionEnumerator(Collection collection) : _collection(std::move(collection)) {}

    const value_type& Current() const { return _current; }

    // The collection belongs to the pooled value, not to the enumerator.
    void Dispose() {}

    bool MoveNext() {
        if (_position >= _collection.EnumerationCount()) {
            _current = value_type();
            return false;
        }
        _current = _collection[_position];
        ++_position;
        return true;
    }

    void Reset() {
        _position = 0;
        _current = value_type();
    }

private:
    Collection _collection;
    int _position = 0;
    value_type _current{};
};

}  // namespace Kivo::Core::Tools
