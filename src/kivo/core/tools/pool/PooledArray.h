#pragma once
// An array rented from the shared array pool, with its own logical Length: the pool hands out
// arrays in size classes, so the rented array may be longer than asked. Rented arrays are not
// cleared: a value made from a length starts with whatever an earlier borrower left.
//
// A small immutable value: copies share the one array, and its members are const in the way
// std::span's are. Exactly one copy is given back (Dispose or DisposeManual) and none is used
// afterwards: any use after give-back throws ObjectDisposedException. A failure while giving the
// array back is logged, never thrown; the default value holds no array, so disposing it logs the
// pool's refusal.
//
// The indexer is bounded by the rented array's real size, not by Length: the spare elements past
// Length can be read and written.

#include <algorithm>
#include <exception>
#include <iterator>
#include <limits>
#include <span>
#include <vector>

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/tools/pool/PoolErrors.h"
#include "kivo/core/tools/pool/PositionEnumerator.h"
#include "kivo/core/tools/pool/PositionIterator.h"
#include "kivo/core/utilities/lists/IndexedList.h"
#include "platform/lang/ArrayPool.h"
#include "platform/object/Exceptions.h"

namespace Kivo::Core::Tools {

template <typename T>
class PooledArray {
    using Pool = Platform::ArrayPool<T>;

public:
    using value_type = T;
    using Enumerator = PositionEnumerator<PooledArray>;

    PooledArray() = default;

    // Contents as the pool hands them; a negative length is refused with ArgumentException.
    explicit PooledArray(int length) : _array(Pool::Shared().Rent(length)), _length(length) {}

    // A copy of the whole source.
    explicit PooledArray(std::span<const T> source) : PooledArray(LengthOf(source.size())) {
        std::ranges::copy(source, _array.Array().begin());
    }

    // A copy of elements 0 to Count - 1, read one by one through the list's indexer. The array
    // itself is ruled out first: checking it as a list would ask for its own copy constructor.
    template <typename L>
        requires(!std::same_as<L, PooledArray> && Utilities::TypeUtilities::IndexedList<L> &&
                 !std::convertible_to<const L&, std::span<const T>>)
    explicit PooledArray(const L& list) : PooledArray(Utilities::TypeUtilities::ListAccess::CountOf(list)) {
        std::span<T> array = _array.Array();
        for (int i = 0; i < _length; ++i) array[static_cast<std::size_t>(i)] = list[i];
    }

    // Length 0 on the shared empty array; allocates nothing.
    static PooledArray Empty() { return PooledArray(0); }

    int Length() const noexcept { return _length; }

    // The rented array itself, which may be longer than Length; valid while the value is live.
    // Empty for the default value.
    std::span<T> InnerArray() const { return _array.Exists() ? LiveArray() : std::span<T>(); }

    T& operator[](int index) const {
        std::span<T> array = LiveArray();
        if (index < 0 || static_cast<std::size_t>(index) >= array.size()) [[unlikely]]
            PoolErrors::ThrowOutOfRange(index, array.size());
        return array[static_cast<std::size_t>(index)];
    }

    // A new array of exactly Length elements; disposes the value afterwards when asked.
    std::vector<T> GetNonPooledArray(bool dispose = false) const {
        std::span<T> used = LiveArray().first(static_cast<std::size_t>(_length));
        std::vector<T> copy(used.begin(), used.end());
        if (dispose) DisposeManual();
        return copy;
    }

    // A new list of elements 0 to Length - 1 (empty for the default value); disposes the value
    // afterwards when asked.
    std::vector<T> GetNonPooledList(bool dispose = false) const {
        std::vector<T> copy;
        if (_array.Exists()) copy = GetNonPooledArray();
        if (dispose) DisposeManual();
        return copy;
    }

    Enumerator GetEnumerator() const { return Enumerator(*this); }
    PositionIterator<PooledArray> begin() const { return PositionIterator<PooledArray>(*this); }
    std::default_sentinel_t end() const { return {}; }

    void Dispose() const { DisposeManual(); }

    // Returns the array to the pool without clearing it; a refusal is logged, never thrown.
    void DisposeManual() const {
        try {
            Pool::Shared().Return(_array, false);
        } catch (const std::exception& exception) {
            Logging::KivoLogger::Exception(exception);
        }
    }

private:
    friend class PositionEnumerator<PooledArray>;
    friend class PositionIterator<PooledArray>;

    static int LengthOf(std::size_t size) {
        if (size > static_cast<std::size_t>(std::numeric_limits<int>::max()))
            throw Platform::ArgumentException("The source is too long for a pooled array.");
        return static_cast<int>(size);
    }

    std::span<T> LiveArray() const {
        if (!_array.Exists()) [[unlikely]]
            PoolErrors::ThrowMissing("PooledArray", "array");
        if (!_array.IsCurrent()) [[unlikely]]
            PoolErrors::ThrowGivenBack("PooledArray");
        return _array.Array();
    }

    int EnumerationCount() const {
        if (!_array.Exists()) return 0;
        LiveArray();
        return _length;
    }

    typename Pool::Rented _array;
    int _length = 0;
};

}  // namespace Kivo::Core::Tools
