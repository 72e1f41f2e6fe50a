/*
 * Turns the clip names in asset JSON into loaded clips. LoadList passes each text entry to Load,
 * which checks the name, finds the resource folder and reads the file. Load reports a failure on
 * the console and returns null, while an entry of the wrong JSON type throws and ends the whole
 * list.
 */
#include "kivo/systems/audiosystem/data/AudioClipResources.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <exception>
#include <filesystem>
#include <string>

#include "platform/app/Debug.h"
#include "platform/app/Engine.h"
#include "platform/object/Exceptions.h"

namespace Kivo::Systems::AudioSystem::Data {

namespace fs = std::filesystem;

namespace {

// Names come from data files: they must stay inside the resource folder.
bool IsResourceName(std::string_view name) {
    // "sfx/hit.wav" passes; "../hit.wav" does not, nor does "sfx/../hit.wav", although it would
    // end up inside the folder.
    if (name.empty()) return false;
    fs::path relative(name);
    // Joining a rooted path with operator/ can discard the folder on the left, so such names are
    // refused.
    if (relative.has_root_path()) return false;
    for (const fs::path& part : relative)
        if (part == "..") return false;
    return true;
}

// An empty path tells Load that there is no engine or no data folder.
fs::path ResourceFolder() {
    Platform::Engine* engine = Platform::Engine::TryInstance();
    if (!engine || engine->Options().readOnlyDataPath.empty()) return {};
    return engine->Options().readOnlyDataPath / "Resources";
}

std::shared_ptr<Platform::AudioClip> LoadEntry(const nlohmann::json& entry) {
    if (entry.is_null()) return nullptr;
    if (!entry.is_string()) throw Platform::FormatException("An audio clip entry must be a name or null.");
    return AudioClipResources::Load(entry.get_ref<const std::string&>());
}

}  // namespace

std::shared_ptr<Platform::AudioClip> AudioClipResources::Load(std::string_view name) {
    if (!IsResourceName(name)) {
        Platform::Debug::LogError(fmt::format("Audio clip '{0}' is not a resource name.", name));
        return nullptr;
    }
    const fs::path folder = ResourceFolder();
    if (folder.empty()) {
        Platform::Debug::LogError(fmt::format("Audio clip '{0}': there is no read-only data folder.", name));
        return nullptr;
    }
    try {
        return Platform::AudioClip::Load(folder / fs::path(name));
    } catch (const std::exception& error) {
        Platform::Debug::LogError(fmt::format("Audio clip '{0}' could not be loaded: {1}", name, error.what()));
        return nullptr;
    }
}

std::vector<std::shared_ptr<Platform::AudioClip>> AudioClipResources::LoadList(const nlohmann::json& json) {
    std::vector<std::shared_ptr<Platform::AudioClip>> clips;
    if (!json.is_array()) {
        clips.push_back(LoadEntry(json));
        return clips;
    }
    clips.reserve(json.size());
    // Null clips are kept, so the result has one element per JSON entry, in the same order.
    for (const nlohmann::json& entry : json) clips.push_back(LoadEntry(entry));
    return clips;
}

}  // namespace Kivo::Systems::AudioSystem::Data
