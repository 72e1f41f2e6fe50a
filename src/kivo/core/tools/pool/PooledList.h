#pragma once
// A std::vector borrowed from the engine's pool of lists, so that frame-time code builds
// short-lived lists without allocating. Give it back with Dispose (or DisposeManual) exactly
// once, also when the scope is left by an error.
//
// A small immutable value: copies share the one borrowed list, and its members are const in the
// way std::span's are (the value never changes; the list it refers to does). Exactly one copy is
// given back and none is used afterwards: any use after give-back throws ObjectDisposedException,
// because the pool has taken the list back or lent it to someone else. A failure while giving the
// list back (a second give-back, say) is logged, never thrown.
//
// The default value holds no list: Exists is false, InnerList is nullptr, Clear and Dispose do
// nothing, it enumerates nothing and describes itself as not initialized; every other member
// throws NullReferenceException.

#include <algorithm>
#include <concepts>
#include <exception>
#include <iterator>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "kivo/core/logging/IDebugDescription.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/tools/pool/PoolErrors.h"
#include "kivo/core/tools/pool/PositionEnumerator.h"
#include "kivo/core/tools/pool/PositionIterator.h"
#include "kivo/core/utilities/DebugUtilities.h"
#include "platform/lang/ListPool.h"
#include "platform/object/Exceptions.h"

namespace Kivo::Core::Tools {

template <typename T>
class PooledList : public Logging::IDebugDescription {
    using Pool = Platform::ListPool<T>;

public:
    using value_type = T;
    using Enumerator = PositionEnumerator<PooledList>;

    PooledList() = default;

    // Appends every element of the source in order. The list itself is ruled out before the range
    // check, which would otherwise ask for the list's own copy constructor while declaring it.
    template <typename R>
        requires(!std::same_as<std::remove_cvref_t<R>, PooledList> && std::ranges::input_range<R>)
    explicit PooledList(R&& source) : _lease(Pool::Get()) {
        try {
            AddRange(std::forward<R>(source));
        } catch (...) {
            Dispose();
            throw;
        }
    }

    // An empty list from the pool.
    static PooledList New() { return PooledList(Pool::Get()); }

    bool Exists() const noexcept { return _lease.Exists(); }

    // The borrowed list itself, valid while the value is live; nullptr for the default value.
    std::vector<T>* InnerList() const { return Exists() ? &List() : nullptr; }

    int Count() const { return static_cast<int>(List().size()); }
    bool IsReadOnly() const noexcept { return false; }

    T& operator[](int index) const {
        std::vector<T>& list = List();
        CheckIndex(index, list.size());
        return list[static_cast<std::size_t>(index)];
    }

    void Add(const T& item) const { List().push_back(item); }
    void Add(T&& item) const { List().push_back(std::move(item)); }

    template <std::ranges::input_range R>
    void AddRange(R&& source) const {
        std::vector<T>& list = List();
        if (Views(source, list)) {
            // Appending a list to itself: walk the count it had, on storage that no longer moves.
            std::size_t count = list.size();
            list.reserve(count * 2);
            for (std::size_t i = 0; i < count; ++i) list.push_back(list[i]);
            return;
        }
        for (auto&& item : source) list.push_back(item);
    }

    // Inserts before the element at index; index may equal Count.
    void Insert(int index, const T& item) const {
        std::vector<T>& list = List();
        CheckIndex(index, list.size() + 1);
        list.insert(list.begin() + index, item);
    }

    // Removes the first equal element; false when there is none.
    bool Remove(const T& item) const {
        std::vector<T>& list = List();
        auto found = std::ranges::find(list, item);
        if (found == list.end()) return false;
        list.erase(found);
        return true;
    }

    void RemoveAt(int index) const {
        std::vector<T>& list = List();
        CheckIndex(index, list.size());
        list.erase(list.begin() + index);
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    int IndexOf(const T& item) const {
        const std::vector<T>& list = List();
        auto found = std::ranges::find(list, item);
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    }

    // Copies every element into array from arrayIndex on.
    void CopyTo(std::span<T> array, int arrayIndex) const {
        const std::vector<T>& list = List();
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) > array.size())
            throw std::out_of_range("The start index lies outside the destination array.");
        if (array.size() - static_cast<std::size_t>(arrayIndex) < list.size())
            throw Platform::ArgumentException("The destination array is too small for the list.");
        std::ranges::copy(list, array.begin() + arrayIndex);
    }

    // comparison(a, b) is negative when a goes first; equal elements end in any order. A heap sort
    // never leaves the list's range even when the comparison is inconsistent, as std::sort may.
    template <typename Comparison>
    void Sort(Comparison&& comparison) const {
        std::vector<T>& list = List();
        auto less = [&comparison](const T& a, const T& b) { return comparison(a, b) < 0; };
        std::ranges::make_heap(list, less);
        std::ranges::sort_heap(list, less);
    }

    void Clear() const {
        if (Exists()) List().clear();
    }

    // Removes in place every element the predicate rejects, testing each once, the last first.
    template <typename Predicate>
    void Filter(Predicate&& predicate) const {
        std::vector<T>& list = List();
        for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
            if (!predicate(list[static_cast<std::size_t>(i)])) list.erase(list.begin() + i);
    }

    // A copy of the elements; disposes the value afterwards when asked.
    std::vector<T> ToList(bool dispose = false) const {
        std::vector<T> copy = List();
        if (dispose) Dispose();
        return copy;
    }
    std::vector<T> ToArray(bool dispose = false) const { return ToList(dispose); }

    std::string GetDebugDescription() const override {
        if (!Exists()) return "PooledList is not initialized";
        return "PooledList: " + Utilities::DebugUtilities::DebugDescription(List());
    }

    Enumerator GetEnumerator() const { return Enumerator(*this); }
    PositionIterator<PooledList> begin() const { return PositionIterator<PooledList>(*this); }
    std::default_sentinel_t end() const { return {}; }

    // Gives the list back to the pool; a refusal is logged, never thrown.
    void Dispose() const {
        if (!Exists()) return;
        try {
            Pool::Release(_lease);
        } catch (const std::exception& exception) {
            Logging::KivoLogger::Exception(exception);
        }
    }
    void DisposeManual() const { Dispose(); }

private:
    friend class PositionEnumerator<PooledList>;
    friend class PositionIterator<PooledList>;

    explicit PooledList(typename Pool::Lease lease) : _lease(lease) {}

    std::vector<T>& List() const {
        if (!Exists()) [[unlikely]]
            PoolErrors::ThrowMissing("PooledList", "list");
        if (!_lease.IsCurrent()) [[unlikely]]
            PoolErrors::ThrowGivenBack("PooledList");
        return *_lease.List();
    }

    int EnumerationCount() const { return Exists() ? Count() : 0; }

    static void CheckIndex(int index, std::size_t limit) {
        if (index < 0 || static_cast<std::size_t>(index) >= limit) [[unlikely]]
            PoolErrors::ThrowOutOfRange(index, limit);
    }

    // Whether source is this very list, directly or through a PooledList sharing it.
    template <typename R>
    static bool Views(const R& source, const std::vector<T>& list) {
        if constexpr (std::same_as<std::remove_cvref_t<R>, std::vector<T>>)
            return &source == &list;
        else if constexpr (std::same_as<std::remove_cvref_t<R>, PooledList>)
            return source.Exists() && source.InnerList() == &list;
        else
            return false;
    }

    typename Pool::Lease _lease;
};

}  // namespace Kivo::Core::Tools
