/*
 * Loads JSON settings and the assets they refer to as one pass per thread. The outermost LoadAny
 * creates the pass and publishes it through currentPass. Loads made by a reader find it there and
 * share its entries. Inner failures travel up as exceptions, and the outermost call logs them and
 * returns null.
 */
#include "platform/resources/SettingsAssets.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/Debug.h"
#include "platform/object/Exceptions.h"
#include "platform/resources/Resources.h"

namespace Platform {

namespace {

struct Entry {
    // Part of the key: one name asked for as two types gives two entries, each read separately.
    TypeId type;
    std::string name;
    // Empty while the asset is still being read.
    std::shared_ptr<void> asset;
};

// The assets of the outermost load under way on this thread.
struct Pass {
    std::vector<Entry> entries;
};

thread_local Pass* currentPass = nullptr;

Entry* Find(Pass& pass, const TypeId& type, std::string_view name) {
    for (Entry& entry : pass.entries)
        if (entry.type == type && entry.name == name) return &entry;
    return nullptr;
}

std::shared_ptr<void> Parse(std::string_view name, const std::string& text,
                            const std::function<std::shared_ptr<void>(const nlohmann::json&)>& read) {
    try {
        std::shared_ptr<void> asset = read(nlohmann::json::parse(text));
        if (!asset) throw FormatException("its reader made nothing of it");
        // Only JSON errors are caught and given the asset's name. Other exceptions, including
        // those of inner assets, pass through unchanged.
        return asset;
    } catch (const nlohmann::json::exception& error) {
        throw FormatException(fmt::format("'{0}': {1}", name, error.what()));
    }
}

std::shared_ptr<void> LoadInPass(Pass& pass, const TypeId& type, std::string_view name,
                                 const std::function<std::shared_ptr<void>(const nlohmann::json&)>& read) {
    if (Entry* known = Find(pass, type, name)) {
        // An entry without an asset is still being read further up the call stack. If A loads B
        // and B loads A, the second request for A ends here.
        if (known->asset) return known->asset;
        throw FormatException(fmt::format("'{0}' refers back to itself.", name));
    }
    std::optional<std::string> text = Resources::LoadText(name);
    if (!text) throw IOException(fmt::format("'{0}' was not found.", name));
    // Added before parsing, so that a reference back to this asset is found as an unfinished entry
    // instead of recursing without end.
    pass.entries.push_back(Entry{type, std::string(name), nullptr});
    std::shared_ptr<void> asset = Parse(name, *text, read);
    // Entries read meanwhile may have moved the vector: look the entry up again.
    Find(pass, type, name)->asset = asset;
    return asset;
}

}  // namespace

std::shared_ptr<void> SettingsAssets::LoadAny(const TypeId& type, std::string_view name, const Reader& read) {
    if (currentPass) return LoadInPass(*currentPass, type, name, read);
    Pass pass;
    currentPass = &pass;
    std::shared_ptr<void> asset;
    try {
        asset = LoadInPass(pass, type, name, read);
    } catch (const std::exception& error) {
        Debug::LogError(fmt::format("Settings asset '{0}' of type {1} could not be loaded: {2}", name,
                                    type.Name(), error.what()));
    }
    // The pass dies with this call; a pointer left set would send the thread's next load into a
    // dead object.
    currentPass = nullptr;
    return asset;
}

}  // namespace Platform
