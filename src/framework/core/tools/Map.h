#pragma once
// A two-way dictionary: a value is found by its key as fast as a key by its value, so a listener
// can be removed by itself. Every key and every value occurs at most once, and the reverse table
// is always the exact mirror of the forward one: every write, the setters included, changes both
// or neither. Enumeration walks the forward table in its own (hash) order. Not thread-safe.

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/object/Exceptions.h"

namespace Velmo::Tamber::Tools {

template <typename TKey, typename TValue, typename KeyHash = std::hash<TKey>, typename ValueHash = std::hash<TValue>>
class Map {
public:
    using Pair = std::pair<const TKey, TValue>;
    using Forward = std::unordered_map<TKey, TValue, KeyHash>;
    using const_iterator = typename Forward::const_iterator;

    // A key or a value already present is refused with ArgumentException; neither table changes.
    void Add(const TKey& key, const TValue& value) {
        if (_forward.contains(key)) ThrowDuplicate(Text(key));
        if (_reverse.contains(value)) ThrowDuplicate(Text(value));
        _forward.emplace(key, value);
        _reverse.emplace(value, key);
    }
    void Add(const std::pair<TKey, TValue>& pair) { Add(pair.first, pair.second); }

    // Whether the key was there; its value goes with it.
    bool Remove(const TKey& key) {
        auto found = _forward.find(key);
        if (found == _forward.end()) return false;
        _reverse.erase(found->second);
        _forward.erase(found);
        return true;
    }
    // The same, found by the value.
    bool Remove(const TValue& value)
        requires(!std::is_same_v<TKey, TValue>)
    {
        auto found = _reverse.find(value);
        if (found == _reverse.end()) return false;
        _forward.erase(found->second);
        _reverse.erase(found);
        return true;
    }
    // A pair is removed by its key alone.
    bool Remove(const std::pair<TKey, TValue>& pair) { return Remove(pair.first); }

    bool ContainsKey(const TKey& key) const { return _forward.contains(key); }
    bool ContainsValue(const TValue& value) const { return _reverse.contains(value); }
    // A pair is looked up by its key alone; its value is not compared.
    bool Contains(const std::pair<TKey, TValue>& pair) const { return ContainsKey(pair.first); }

    // The value and true, or the default and false.
    bool TryGetValue(const TKey& key, TValue& value) const { return TryGet(_forward, key, value); }
    // The key and true, or the default (0 for a number) and false.
    bool TryGetKey(const TValue& value, TKey& key) const { return TryGet(_reverse, value, key); }

    // KeyNotFoundException for a missing one.
    const TValue& GetValue(const TKey& key) const { return Get(_forward, key, Text(key)); }
    const TKey& GetKey(const TValue& value) const { return Get(_reverse, value, Text(value)); }

    // Sets the key's value, adding the pair when the key is new. A value that another key holds is
    // refused with ArgumentException, as Add refuses it, and nothing changes.
    void SetValue(const TKey& key, const TValue& value) {
        auto held = _reverse.find(value);
        if (held != _reverse.end()) {
            if (held->second == key) return;
            ThrowDuplicate(Text(value));
        }
        auto found = _forward.find(key);
        if (found == _forward.end()) {
            Add(key, value);
            return;
        }
        _reverse.erase(found->second);
        found->second = value;
        _reverse.emplace(value, key);
    }
    // The same, setting the key of a value.
    void SetKey(const TValue& value, const TKey& key) {
        auto held = _forward.find(key);
        if (held != _forward.end()) {
            if (held->second == value) return;
            ThrowDuplicate(Text(key));
        }
        auto found = _reverse.find(value);
        if (found == _reverse.end()) {
            Add(key, value);
            return;
        }
        _forward.erase(found->second);
        found->second = key;
        _forward.emplace(key, value);
    }

    std::vector<TKey> Keys() const { return FirstsOf(_forward); }
    std::vector<TValue> Values() const { return FirstsOf(_reverse); }

    int Count() const { return static_cast<int>(_forward.size()); }
    bool IsReadOnly() const { return false; }
    void Clear() {
        _forward.clear();
        _reverse.clear();
    }

    // Copies the pairs, in enumeration order, into the array from the index on; an index outside
    // the array or too little room after it is refused with ArgumentException and copies nothing.
    void CopyTo(std::span<std::pair<TKey, TValue>> array, int index) const {
        if (index < 0 || static_cast<std::size_t>(index) > array.size())
            throw Platform::ArgumentOutOfRangeException(fmt::format("Index {} is outside the array.", index));
        if (array.size() - static_cast<std::size_t>(index) < _forward.size())
            throw Platform::ArgumentException("The array has too little room after the index for the pairs.");
        auto out = array.begin() + index;
        for (const Pair& pair : _forward) *out++ = pair;
    }

    const_iterator begin() const { return _forward.begin(); }
    const_iterator end() const { return _forward.end(); }

private:
    template <typename Table, typename From, typename To>
    static bool TryGet(const Table& table, const From& from, To& to) {
        auto found = table.find(from);
        to = found == table.end() ? To() : found->second;
        return found != table.end();
    }

    template <typename Table, typename From>
    static const auto& Get(const Table& table, const From& from, const std::string& text) {
        auto found = table.find(from);
        if (found == table.end())
            throw Platform::KeyNotFoundException("The given key '" + text + "' was not present in the dictionary.");
        return found->second;
    }

    template <typename Table>
    static auto FirstsOf(const Table& table) {
        std::vector<typename Table::key_type> firsts;
        firsts.reserve(table.size());
        for (const auto& entry : table) firsts.push_back(entry.first);
        return firsts;
    }

    [[noreturn]] static void ThrowDuplicate(const std::string& text) {
        throw Platform::ArgumentException("An item with the same key has already been added. Key: " + text);
    }

    template <typename T>
    static std::string Text(const T& value) {
        if constexpr (fmt::is_formattable<T>::value)
            return fmt::format("{}", value);
        else if constexpr (requires { value.Name(); })
            return std::string(value.Name());
        else
            return "(value)";
    }

    Forward _forward;
    std::unordered_map<TValue, TKey, ValueHash> _reverse;
};

}  // namespace Velmo::Tamber::Tools
