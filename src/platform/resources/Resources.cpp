/*
 * Turns a resource name into a file or an asset folder by trying up to three root folders in a
 * fixed order. Both LoadText and LoadAny check the name first, so no path is built from a refused
 * one. Text is read from disk at each call, while typed assets go through the process-wide
 * ResourceCache.
 */
#include "platform/resources/Resources.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fmt/format.h>

#include "platform/app/Engine.h"
#include "platform/object/Exceptions.h"
#include "platform/resources/AssetIndex.h"
#include "platform/resources/ResourceCache.h"

namespace Platform {

namespace fs = std::filesystem;

namespace {

fs::path CheckedRelativeName(std::string_view name) {
    fs::path relative(name);
    bool escapes = name.empty() || relative.has_root_path();
    // Any ".." part is refused, even in "a/../b", which would stay inside. Dots within a part, as
    // in "a..b", are allowed.
    for (const fs::path& part : relative) escapes = escapes || part == "..";
    if (escapes) throw ArgumentException("Not a resource name: '" + std::string(name) + "'.");
    return relative;
}

std::array<fs::path, 3> ResourceFolders() {
    Engine* engine = Engine::TryInstance();
    // Without an engine all three paths are empty, and callers skip empty ones, so lookups find
    // nothing instead of failing.
    if (!engine) return {};
    const EngineOptions& options = engine->Options();
    // An unset data path must stay empty: appending to it would give the relative path
    // "Resources", searched under the working directory.
    fs::path assets = options.readOnlyDataPath.empty() ? fs::path() : options.readOnlyDataPath / "Resources";
    return {options.deploymentResourcesPath, assets, options.generatedResourcesPath};
}

std::optional<fs::path> FindFile(const fs::path& relative) {
    fs::path asText = relative;
    // Appends to the last part without replacing an extension: "Texts.en" becomes "Texts.en.txt".
    asText += ".txt";
    fs::path asJson = relative;
    asJson += ".json";
    // The folder order outranks the suffix order: "X.json" in the first folder wins over "X.txt"
    // in the second.
    for (const fs::path& folder : ResourceFolders()) {
        if (folder.empty()) continue;
        for (const fs::path& candidate : {folder / asText, folder / relative, folder / asJson}) {
            std::error_code error;
            if (fs::is_regular_file(candidate, error)) return candidate;
        }
    }
    return std::nullopt;
}

std::string ReadAll(const fs::path& path) {
    std::error_code error;
    std::uintmax_t size = fs::file_size(path, error);
    std::ifstream in(path, std::ios::binary);
    std::string text(error ? 0 : size, '\0');
    if (error || !in || !in.read(text.data(), static_cast<std::streamsize>(text.size())))
        throw IOException("Cannot read the resource file '" + path.string() + "'.");
    return text;
}

bool IsAssetFolder(const fs::path& folder) {
    std::error_code error;
    return fs::is_regular_file(folder / AssetIndex::FileName, error);
}

}  // namespace

std::shared_ptr<Object> Resources::LoadAny(std::string_view name, const std::string& type, std::string* error) {
    const fs::path relative = CheckedRelativeName(name);
    if (error) error->clear();
    Detail::ResourceCache& cache = Detail::ResourceCache::Current();
    for (const fs::path& folder : ResourceFolders()) {
        if (folder.empty()) continue;
        const fs::path whole = folder / relative;
        // The first asset folder found decides the result. If it lacks the asset, the error is
        // returned and later roots are not tried.
        if (IsAssetFolder(whole)) return cache.Load(whole, relative.generic_string(), std::nullopt, type, error);
        const fs::path parent = whole.parent_path();
        // A name without a parent part, such as "Level01", would have the resource root itself as
        // its parent, so an index lying there is not consulted.
        if (relative.has_parent_path() && IsAssetFolder(parent))
            return cache.Load(parent, relative.parent_path().generic_string(), relative.filename().string(), type, error);
    }
    return nullptr;
}

Task<> Resources::UnloadUnusedAssets() {
    Detail::ResourceCache::Current().ReleaseUnused();
    co_return;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    std::optional<fs::path> file = FindFile(CheckedRelativeName(name));
    if (!file) return std::nullopt;
    return ReadAll(*file);
}

}  // namespace Platform
