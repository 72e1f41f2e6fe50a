#pragma once
// One language's table: the flattened keys of a localization file and their texts.
//
// The file is a JSON object. A member whose value is an object is flattened: its members' keys
// get the member's key and "." in front, to any depth. A member whose value is a string, number,
// true, false or null is one entry: a string as it is, an integer in its digits, any other number
// in its shortest text that reads back the same ("1.5"), true and false as "True" and "False",
// null as the empty text. Arrays, and everything inside them, are skipped. Members are taken in
// the order the file writes them and a later entry of the same key replaces the earlier one, also
// when two objects of the same name merge: the file is read as a stream of members (nlohmann's SAX
// interface), never as a document, which would keep only one of two equal names.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Kivo::Systems::Localization::Localization {

class LocalizationData {
public:
    // Empty text gives an empty table. Text that is not JSON, or whose root is not an object,
    // throws Platform::FormatException.
    explicit LocalizationData(std::string_view json);

    // The key's text, or none; an empty text is a text.
    const std::string* Get(std::string_view key) const;
    // The keys, each once, in the order the file first gave them; valid as long as the table.
    const std::vector<std::string_view>& GetAllKeys() const { return _keys; }
    std::size_t Count() const { return _keys.size(); }

private:
    friend class FlatteningReader;

    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };

    void Put(std::string key, std::string text);

    std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> _entries;
    // The keys of the entries' nodes, which never move.
    std::vector<std::string_view> _keys;
};

}  // namespace Kivo::Systems::Localization::Localization
