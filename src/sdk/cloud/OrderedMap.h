#pragma once
// A small map from text keys to values that enumerates its entries in the order they were first
// added, as the cloud save's key tables and rules are walked. Lookups search the entries in order:
// the tables hold tens of keys, where a linear search beats hashing.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmo::Ostrel::Tools::Cloud {

template <typename V>
class OrderedMap {
public:
    using Entry = std::pair<std::string, V>;

    std::size_t Count() const { return _entries.size(); }
    bool IsEmpty() const { return _entries.empty(); }

    const V* Find(std::string_view key) const {
        for (const Entry& entry : _entries)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    V* Find(std::string_view key) {
        return const_cast<V*>(static_cast<const OrderedMap&>(*this).Find(key));
    }
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }

    // Adds the entry when the key is new; a known key keeps its value. Whether it was added.
    bool TryAdd(std::string key, V value) {
        if (ContainsKey(key)) return false;
        _entries.emplace_back(std::move(key), std::move(value));
        return true;
    }
    // The key's value, made with V's default and added last when the key is new.
    V& GetOrAdd(std::string_view key) {
        if (V* found = Find(key)) return *found;
        return _entries.emplace_back(std::string(key), V{}).second;
    }

    typename std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return _entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace Velmo::Ostrel::Tools::Cloud
