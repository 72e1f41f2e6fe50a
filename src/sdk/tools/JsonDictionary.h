#pragma once
// The object kind of a JSON value: a map from text to JsonObject that enumerates its entries in
// the order they were first added. Setting a key that is already there replaces its value in
// place. Lookups of larger objects go through a hash index, so reading a record of many members
// costs one probe per member.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/tools/JsonObject.h"

namespace Velmo::Ostrel::Tools {

class JsonDictionary {
public:
    using Entry = std::pair<std::string, JsonObject>;

    JsonDictionary() = default;

    std::size_t Count() const { return _entries.size(); }
    bool IsEmpty() const { return _entries.empty(); }

    const JsonObject* Find(std::string_view key) const;
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    // A new key goes last; a known key keeps its place and takes the new value.
    void Set(std::string key, JsonObject value);
    // Whether the key was there.
    bool Remove(std::string_view key);
    // Room for count entries, the hash index included.
    void Reserve(std::size_t count);

    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

    // The same entries in the same order.
    bool operator==(const JsonDictionary& other) const { return _entries == other._entries; }

private:
    // Below this many entries a linear search is quicker than hashing.
    static constexpr std::size_t IndexThreshold = 8;

    std::ptrdiff_t Position(std::string_view key) const;
    // The index slot that holds the key, or the free one where it would go.
    std::size_t SlotOf(std::string_view key) const;
    // An index for at least count entries, kept at most half full.
    void Rebuild(std::size_t count);

    std::vector<Entry> _entries;
    // Open addressing: entry position + 1 per slot, 0 for a free slot; a power of two in size.
    std::vector<std::uint32_t> _slots;
};

}  // namespace Velmo::Ostrel::Tools
