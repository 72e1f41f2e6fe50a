#pragma once
// The values of one store domain (PersistentDataDomain.h): a map from text keys to stored values
// whose entries lie in one array, in no particular order, found through an open-addressing index
// that keeps 32 bits of each key's hash. A domain of thousands of keys is loaded in one go, and a
// map of one node per key cost more than the rest of the load. Removing a key moves the last
// entry into its place. No locking: the domain guards it.
//
// The SDK's JSON library writes it as an object, as any map from text.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "sdk/tools/AnyValue.h"
#include "sdk/tools/JsonTypeTraits.h"

namespace Velmo::Ostrel::Core {

class PersistentDataValues {
public:
    using key_type = std::string;
    using mapped_type = Tools::AnyValue;
    using Entry = std::pair<std::string, Tools::AnyValue>;

    std::size_t Count() const { return _entries.size(); }
    bool IsEmpty() const { return _entries.empty(); }

    // The value under the key, or nullptr.
    const Tools::AnyValue* Find(std::string_view key) const;
    Tools::AnyValue* Find(std::string_view key);
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    // Stores the value under the key, in place of the one it held.
    void Set(std::string key, Tools::AnyValue value);
    // Whether the key was there.
    bool Remove(std::string_view key);
    void Clear();
    void Reserve(std::size_t count);

    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

private:
    struct Slot {
        // The entry's position + 1; 0 for a free slot.
        std::uint32_t entry = 0;
        std::uint32_t hash = 0;
    };

    static std::uint32_t HashOf(std::string_view key);
    // The slot that holds the key, or the free one where it would go; the index is not empty.
    std::size_t SlotOf(std::string_view key, std::uint32_t hash) const;
    // An index for at least count keys, at most half full.
    void Grow(std::size_t count);

    std::vector<Entry> _entries;
    // A power of two in size; empty until the first key.
    std::vector<Slot> _slots;
};

}  // namespace Velmo::Ostrel::Core

template <>
struct Velmo::Ostrel::Tools::Traits::Map<Velmo::Ostrel::Core::PersistentDataValues> : std::true_type {};
