/*
 * Serves assets from resource folders through one AssetStore per folder and also remembers open
 * bundles. Load finds or builds the folder's store under the lock, then asks it for the asset.
 * ReleaseUnused walks both collections, but calls the bundles only after the lock is released.
 * Stores are owned here, while bundles are held weakly, so tracking one does not keep it open.
 */
#include "platform/resources/ResourceCache.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>

#include "platform/io/ByteOrderMark.h"
#include "platform/io/ContainedPath.h"
#include "platform/io/File.h"
#include "platform/object/Exceptions.h"
#include "platform/resources/AssetBundle.h"
#include "platform/resources/AssetStore.h"

namespace Platform::Detail {

namespace fs = std::filesystem;

namespace {

// The file the index names, only inside the folder; none when it is not there.
std::optional<std::string> ReadContained(const fs::path& folder, const std::string& file, std::uint64_t maxBytes) {
    std::optional<fs::path> path = IO::ContainedPath::Resolve(folder, file);
    std::error_code error;
    if (!path || !fs::is_regular_file(*path, error)) return std::nullopt;
    // The size is checked before reading, so an oversized file is refused without being loaded
    // into memory. A file of exactly maxBytes still passes.
    const std::uintmax_t size = fs::file_size(*path, error);
    if (error) throw IOException(fmt::format("Cannot read the size of '{0}': {1}", path->string(), error.message()));
    if (size > maxBytes)
        throw IOException(fmt::format("The file '{0}' holds {1} bytes, more than the limit of {2}.", path->string(), size,
                                      maxBytes));
    return IO::File::ReadAllBytes(*path);
}

}  // namespace

ResourceCache& ResourceCache::Current() {
    static ResourceCache cache;
    return cache;
}

void ResourceCache::Reset() {
    std::lock_guard lock(_mutex);
    _folders.clear();
    _bundles.clear();
}

void ResourceCache::Track(const std::shared_ptr<AssetBundle>& bundle) {
    std::lock_guard lock(_mutex);
    // Dropping expired entries at each call keeps the list from growing as bundles come and go.
    std::erase_if(_bundles, [](const std::weak_ptr<AssetBundle>& known) { return known.expired(); });
    _bundles.push_back(bundle);
}

AssetStore* ResourceCache::StoreOf(const fs::path& folder, std::string_view label, std::string* error) {
    if (auto known = _folders.find(folder); known != _folders.end()) return known->second.get();
    const AssetBundleLimits limits;
    // A store enters the map only once its index has been read and parsed. A failure leaves no
    // entry, so the next load of the folder tries again.
    try {
        std::optional<std::string> text = ReadContained(folder, std::string(AssetIndex::FileName), limits.maxIndexBytes);
        if (!text) throw IOException("it has no index");
        AssetIndex index = AssetIndex::Parse(IO::ByteOrderMark::DecodeText(*text), limits.index);
        // The folder is captured by value because the store keeps this reader beyond the call,
        // when the parameter reference may no longer be valid.
        auto readFile = [folder](const std::string& file, std::uint64_t maxBytes) {
            return ReadContained(folder, file, maxBytes);
        };
        auto store = std::make_unique<AssetStore>(fmt::format("the resource folder '{0}'", label), std::move(index),
                                                  readFile, limits);
        return _folders.emplace(folder, std::move(store)).first->second.get();
    } catch (const std::exception& failure) {
        if (error) *error = fmt::format("The resource folder '{0}' cannot be read: {1}", label, failure.what());
        return nullptr;
    }
}

std::shared_ptr<Object> ResourceCache::Load(const fs::path& folder, std::string_view label,
                                            std::optional<std::string_view> name, const std::string& type,
                                            std::string* error) {
    // Held through the whole load, file reading included, so two threads asking for a new folder
    // cannot both build its store.
    std::lock_guard lock(_mutex);
    AssetStore* store = StoreOf(folder, label, error);
    if (!store) return nullptr;
    if (name) return store->Load(*name, type, error);
    std::vector<const AssetIndexEntry*> ofType = store->Index().OfType(type);
    if (ofType.empty()) {
        if (error) *error = fmt::format("The resource folder '{0}' holds no {1}.", label, type);
        return nullptr;
    }
    return store->Load(ofType.front()->name, type, error);
}

std::size_t ResourceCache::ReleaseUnused() {
    // Strong references gathered under the lock keep each bundle alive until its own release below
    // has finished.
    std::vector<std::shared_ptr<AssetBundle>> bundles;
    std::size_t released = 0;
    {
        std::lock_guard lock(_mutex);
        for (auto& [folder, store] : _folders) released += store->ReleaseUnused();
        for (const std::weak_ptr<AssetBundle>& known : _bundles)
            if (std::shared_ptr<AssetBundle> bundle = known.lock()) bundles.push_back(std::move(bundle));
    }
    // Outside the cache's lock: a bundle takes its own, and a load of it may be under way.
    for (const std::shared_ptr<AssetBundle>& bundle : bundles) released += bundle->ReleaseUnusedAssets();
    return released;
}

}  // namespace Platform::Detail
