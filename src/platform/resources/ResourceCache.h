#pragma once
// What the engine keeps of loaded assets across calls: the stores of the resource folders that
// Resources has loaded from (one per folder, made at its first load) and the bundles open now,
// so that Resources::UnloadUnusedAssets reaches them all. One per process; a new engine starts it
// afresh. Thread-safe.

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Object.h"

namespace Platform {
class AssetBundle;
class AssetStore;
}  // namespace Platform

namespace Platform::Detail {

class ResourceCache {
public:
    static ResourceCache& Current();

    // Forgets the folders and bundles (it destroys nothing: assets stay with their holders).
    void Reset();

    // Remembers an open bundle for ReleaseUnused; a bundle freed is forgotten.
    void Track(const std::shared_ptr<AssetBundle>& bundle);

    // From the folder of assets (one with an index), the asset of that name and type, or when no
    // name is given the first asset of the type in the index; nullptr with the reason in *error.
    // `label` names the folder in error texts.
    std::shared_ptr<Object> Load(const std::filesystem::path& folder, std::string_view label,
                                 std::optional<std::string_view> name, const std::string& type, std::string* error);

    // Destroys the assets of every folder and open bundle that nothing else holds; returns how many.
    std::size_t ReleaseUnused();

private:
    // The folder's store, made and kept on first use; nullptr with the reason when its index
    // cannot be read. The caller holds the lock.
    AssetStore* StoreOf(const std::filesystem::path& folder, std::string_view label, std::string* error);

    std::mutex _mutex;
    std::map<std::filesystem::path, std::unique_ptr<AssetStore>> _folders;
    std::vector<std::weak_ptr<AssetBundle>> _bundles;
};

}  // namespace Platform::Detail
