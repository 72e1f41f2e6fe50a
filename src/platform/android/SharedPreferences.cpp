/*
 * Keeps typed key and value pairs in a JSON file without caching them: a query loads the whole
 * file, and a commit loads it, applies the editor's changes and writes it back. Load and Store do
 * the file work and expect the caller to hold the one lock, which GetAll and Commit take. Bad
 * content surfaces as an exception from the parsing helpers, which Load turns into an empty store,
 * while Store turns a failed write into false.
 */
#include "platform/android/SharedPreferences.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "platform/android/AndroidDevice.h"
#include "platform/app/Debug.h"
#include "platform/io/File.h"
#include "platform/net/PackagedPath.h"
#include "platform/object/Exceptions.h"

namespace Platform {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// One lock for every store: a commit reads, changes and writes the file as one step.
std::mutex& FilesMutex() {
    static std::mutex mutex;
    return mutex;
}

// JSON has no number for NaN or the infinities, so they are written as text, which FloatFrom turns
// back.
json FloatJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

float FloatFrom(const json& value) {
    if (value.is_number()) return value.get<float>();
    // For a value that is neither number nor text, get_ref throws, and Load treats the file as
    // unreadable.
    const std::string& text = value.get_ref<const std::string&>();
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<float>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    throw std::invalid_argument("\"" + text + "\" is not a float");
}

json EntryJson(const SharedPreferences::Value& value) {
    return std::visit(
        [](const auto& v) -> json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) return {{"string", v}};
            else if constexpr (std::is_same_v<T, std::int32_t>) return {{"int", v}};
            else if constexpr (std::is_same_v<T, std::int64_t>) return {{"long", v}};
            else if constexpr (std::is_same_v<T, float>) return {{"float", FloatJson(v)}};
            else return {{"boolean", v}};
        },
        value);
}

SharedPreferences::Value EntryValue(const std::string& key, const json& entry) {
    if (!entry.is_object() || entry.size() != 1) throw std::invalid_argument("\"" + key + "\" is not one typed value");
    const std::string& type = entry.begin().key();
    const json& value = entry.begin().value();
    if (type == "string") return value.get<std::string>();
    if (type == "boolean") return value.get<bool>();
    if (type == "float") return FloatFrom(value);
    // Only "long" and "int" should get this far. The check stops 1.5 from being cut to 1 without
    // notice.
    if (!value.is_number_integer()) throw std::invalid_argument("\"" + key + "\" is not a whole number");
    if (type == "long") return value.get<std::int64_t>();
    if (type == "int") {
        const std::int64_t number = value.get<std::int64_t>();
        // The number is read in 64 bits first so that the range can be tested: 3000000000 is
        // refused here, where a direct narrowing would change its value.
        if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
            throw std::invalid_argument("\"" + key + "\" does not fit an int");
        return static_cast<std::int32_t>(number);
    }
    throw std::invalid_argument("\"" + key + "\" has the unknown type \"" + type + "\"");
}

SharedPreferences::Entries Load(const fs::path& file) {
    if (!IO::File::Exists(file)) return {};
    try {
        const json document = json::parse(IO::File::ReadAllText(file));
        if (!document.is_object()) throw std::invalid_argument("not a JSON object");
        SharedPreferences::Entries entries;
        // A single bad entry throws and gives up the whole file, so a caller never sees a store
        // with some of its keys missing.
        for (const auto& [key, entry] : document.items()) entries.emplace(key, EntryValue(key, entry));
        return entries;
    } catch (const std::exception& e) {
        const fs::path aside = IO::File::CorruptAsideName(file);
        std::error_code error;
        // The error_code form keeps a failed rename from throwing out of the handler; the message
        // then says the file was moved nowhere.
        fs::rename(file, aside, error);
        Debug::LogError(fmt::format("The shared preferences {0} cannot be read ({1}); they are moved to {2} and "
                                    "read as empty.",
                                    file.string(), e.what(), error ? "nowhere (" + error.message() + ")" : aside.string()));
        return {};
    }
}

bool Store(const fs::path& file, const SharedPreferences::Entries& entries) {
    // Starting from an object makes an empty store "{}". A default json would be written as
    // "null", which Load rejects.
    json document = json::object();
    for (const auto& [key, value] : entries) document[key] = EntryJson(value);
    // The temporary file lies in the same folder as the target, so the rename stays within one
    // file system.
    fs::path temporary = file;
    temporary += ".tmp";
    try {
        std::error_code ignored;  // a folder that cannot be made fails the write
        fs::create_directories(file.parent_path(), ignored);
        // With the replace handler, bytes that aren't valid UTF-8 become the replacement
        // character; the default handler would throw and fail the whole commit.
        IO::File::WriteAllBytes(temporary, document.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
        fs::rename(temporary, file);
        return true;
    } catch (const std::exception& e) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        Debug::LogError(fmt::format("The shared preferences {0} cannot be written: {1}", file.string(), e.what()));
        return false;
    }
}

}  // namespace

SharedPreferences::Editor& SharedPreferences::Editor::Put(std::string key, Value value) {
    _changes.emplace_back(std::move(key), std::move(value));
    return *this;
}

SharedPreferences::Editor& SharedPreferences::Editor::Remove(std::string key) {
    _changes.emplace_back(std::move(key), std::nullopt);
    return *this;
}

SharedPreferences::Editor& SharedPreferences::Editor::Clear() {
    _clear = true;
    return *this;
}

bool SharedPreferences::Editor::Commit() {
    // The mutex isn't recursive, so the code below has to call Load and not GetAll, which would
    // lock it again.
    std::lock_guard lock(FilesMutex());
    // A clear skips reading the old file, and it counts wherever it was called: Put("a", 1) and
    // then Clear() still leaves "a".
    Entries entries = _clear ? Entries() : Load(_file);
    // The later change to a key wins: put 1, remove, put 2 ends as 2. Removing an absent key does
    // nothing.
    for (const auto& [key, value] : _changes) {
        if (value) entries.insert_or_assign(key, *value);
        else entries.erase(key);
    }
    return Store(_file, entries);
}

SharedPreferences SharedPreferences::Default() {
    fs::path file = AndroidDevice::DataFile("shared_prefs");
    if (file.empty()) throw InvalidOperationException("The shared preferences live in a running engine's data folder.");
    return SharedPreferences(file / (std::string(PackagedPath::PackageName) + "_preferences.json"));
}

SharedPreferences::Entries SharedPreferences::GetAll() const {
    std::lock_guard lock(FilesMutex());
    return Load(_file);
}

std::optional<SharedPreferences::Value> SharedPreferences::Get(std::string_view key) const {
    Entries entries = GetAll();
    auto found = entries.find(key);
    if (found == entries.end()) return std::nullopt;
    // The map is this call's own copy, so the value can be moved out of it.
    return std::move(found->second);
}

std::string_view SharedPreferences::JavaTypeName(const Value& value) {
    // The names stand in the order of Value's alternatives and are picked by index; a change to
    // one needs the same change to the other.
    static constexpr std::string_view names[] = {"String", "Integer", "Long", "Float", "Boolean"};
    return names[value.index()];
}

}  // namespace Platform
