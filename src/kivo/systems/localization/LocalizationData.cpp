/*
 * Parses a localization file in one pass and fills the table as it goes. The constructor hands the
 * text to the SAX parser, whose events reach the reader; the reader builds each full key from the
 * open objects and passes it with its text to Put. An event that returns false stops the parse,
 * and the constructor then throws with the reason the reader kept. The reader is a named class
 * outside any unnamed namespace because the table's friend declaration must match it to let it
 * call Put.
 */
#include "kivo/systems/localization/LocalizationData.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <utility>

#include "platform/object/Exceptions.h"

namespace Kivo::Systems::Localization::Localization {

// Turns the parser's events into entries: keeps the key of the member being read, the full key of
// the object it lies in and, per open container, what it is.
class FlatteningReader final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit FlatteningReader(LocalizationData& data) : _data(data) {}

    const std::string& Error() const { return _error; }

    bool null() override { return Entry(std::string()); }
    bool boolean(bool value) override { return Entry(value ? "True" : "False"); }
    bool number_integer(number_integer_t value) override { return Entry(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Entry(std::to_string(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Entry(fmt::format("{}", value)); }
    bool string(string_t& value) override { return Entry(std::move(value)); }
    bool binary(binary_t&) override { return Entry(std::string()); }

    bool start_object(std::size_t) override {
        if (_open.empty()) {
            _open.push_back(Container::Root);
        } else if (Skipping()) {
            _open.push_back(Container::Skipped);
        } else {
            // The length is taken before the key is appended, so end_object can cut the path back:
            // entering "b" inside "a" stores 1 and makes the path "a.b", and leaving it restores
            // "a". The container is pushed last because AppendKey looks at the enclosing one to
            // decide on the dot; pushed earlier, a root member "a" would become ".a".
            const std::size_t length = _path.size();
            AppendKey(_path);
            _pathLengths.push_back(length);
            _open.push_back(Container::Member);
        }
        return true;
    }
    bool key(string_t& value) override {
        _key.assign(value);
        return true;
    }
    bool end_object() override {
        // Only Member containers stored a path length, so the root and skipped objects must not
        // pop one.
        if (_open.back() == Container::Member) {
            _path.resize(_pathLengths.back());
            _pathLengths.pop_back();
        }
        _open.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        if (_open.empty()) return Refuse("the root is an array, not an object");
        // Objects and arrays nested in this one are pushed as Skipped too, so each closing event
        // pops its own container and reading resumes only after the outermost array ends.
        _open.push_back(Container::Skipped);
        return true;
    }
    bool end_array() override {
        _open.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        return Refuse(error.what());
    }

private:
    enum class Container { Root, Member, Skipped };

    bool Skipping() const { return !_open.empty() && _open.back() == Container::Skipped; }

    // The current member's key in full, appended to the enclosing object's full key in `into`:
    // as it is at the root, after a "." below it.
    void AppendKey(std::string& into) const {
        if (_open.back() == Container::Member) into += '.';
        into += _key;
    }

    bool Entry(std::string text) {
        if (_open.empty()) return Refuse("the root is a single value, not an object");
        if (Skipping()) return true;
        std::string full = _path;
        AppendKey(full);
        _data.Put(std::move(full), std::move(text));
        return true;
    }

    bool Refuse(std::string reason) {
        _error = std::move(reason);
        return false;
    }

    LocalizationData& _data;
    std::vector<Container> _open;
    std::string _path;
    std::vector<std::size_t> _pathLengths;
    std::string _key;
    std::string _error;
};

LocalizationData::LocalizationData(std::string_view json) {
    // The parser would reject empty text as invalid JSON. Text of blanks alone is not empty and
    // does throw.
    if (json.empty()) return;
    FlatteningReader reader(*this);
    if (!nlohmann::json::sax_parse(json, &reader))
        throw Platform::FormatException(fmt::format("Not a localization table: {0}", reader.Error()));
}

// Hash and comparison are both transparent, so the lookup needs no temporary string. The pointer
// leads into the table and lasts no longer than it.
const std::string* LocalizationData::Get(std::string_view key) const {
    auto found = _entries.find(key);
    return found == _entries.end() ? nullptr : &found->second;
}

// A repeated key keeps its first place in _keys and takes the later text: {"a":{"b":1},"a.b":2}
// leaves one key "a.b" with "2". The view must be taken from the stored entry, as the parameter
// has been moved from and ends with the call.
void LocalizationData::Put(std::string key, std::string text) {
    auto [entry, added] = _entries.insert_or_assign(std::move(key), std::move(text));
    if (added) _keys.push_back(entry->first);
}

}  // namespace Kivo::Systems::Localization::Localization
