#pragma once
// The app's shared preferences on the simulated device, kept in the data folder: each store is one
// JSON file, read at every query and written through at every commit (a new file put in place of
// the old one, so a failed write leaves the old one whole). The default store, the one
// PreferenceManager.getDefaultSharedPreferences gives and where consent SDKs keep the IAB keys,
// is "<data folder>/android/shared_prefs/<package>_preferences.json".
//
// Each entry keeps its Java type: {"key": {"string": "text"}}, "int", "long", "float" (a float that
// is not finite as the text "NaN", "Infinity" or "-Infinity") or "boolean". A file that cannot be
// read is moved aside ("....corrupt-N.json") with an error on the console, and the store reads as
// empty. Callable from any thread.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

class SharedPreferences {
public:
    using Value = std::variant<std::string, std::int32_t, std::int64_t, float, bool>;
    using Entries = std::map<std::string, Value, std::less<>>;

    // Changes made together: the clear first (when asked for), then the puts and removes in the
    // order made, as Android's editor applies them.
    class Editor {
    public:
        explicit Editor(std::filesystem::path file) : _file(std::move(file)) {}
        Editor& Put(std::string key, Value value);
        Editor& Remove(std::string key);
        Editor& Clear();
        // Writes the changes; false, with an error on the console, when the file cannot be written
        // (the store then keeps what it held before).
        bool Commit();

    private:
        std::filesystem::path _file;
        bool _clear = false;
        std::vector<std::pair<std::string, std::optional<Value>>> _changes;
    };

    explicit SharedPreferences(std::filesystem::path file) : _file(std::move(file)) {}
    // The default store of the running engine's data folder. Throws InvalidOperationException
    // when no engine runs with a data folder.
    static SharedPreferences Default();

    const std::filesystem::path& File() const { return _file; }
    Entries GetAll() const;
    std::optional<Value> Get(std::string_view key) const;
    Editor Edit() const { return Editor(_file); }

    // The Java name of the value's type ("String", "Integer", "Long", "Float", "Boolean").
    static std::string_view JavaTypeName(const Value& value);

private:
    std::filesystem::path _file;
};

}  // namespace Platform
