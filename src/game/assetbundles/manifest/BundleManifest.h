#pragma once
// The level manifest of one app version: which level bundles exist, at which version, patchable
// from which older one, with which MD5, and the suggested play order.
//
// JSON: {"version": text, "build_index": int, "bundles": [{"name", "version", "min_version",
// "android_checksum", "ios_checksum", "patch": {"from_version", "android_checksum",
// "ios_checksum"}}], "level_order": "a,b,c"}. Other members are ignored; a member that is null
// keeps its default; written, absent values are left out.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/assetbundles/manifest/BundleEntry.h"

namespace ZuvodoRazidav::AssetBundles::Manifest {

class BundleManifest {
public:
    BundleManifest() = default;
    BundleManifest(std::optional<std::string> version, int buildIndex, std::optional<std::vector<BundleEntry>> bundles,
                   std::optional<std::string> levelOrder)
        : version(std::move(version)), build_index(buildIndex), bundles(std::move(bundles)),
          level_order(std::move(levelOrder)) {}

    // Throws nlohmann::json::exception for a text that is not JSON, or a member of the wrong kind.
    static BundleManifest FromJson(std::string_view json);
    std::string ToJson(bool prettyPrint) const;

    const std::optional<std::string>& Version() const { return version; }
    int BuildIndex() const { return build_index; }
    // Absent when the text had no "bundles".
    const std::optional<std::vector<BundleEntry>>& Bundles() const { return bundles; }
    const std::optional<std::string>& LevelOrder() const { return level_order; }
    std::size_t BundleCount() const { return bundles ? bundles->size() : 0; }

    // The first entry whose name equals the id ignoring case; none when there is none.
    const BundleEntry* GetBundleInfo(std::string_view levelId) const;
    bool IsVersionCompatible(std::string_view levelId, int v) const;

    std::optional<std::string> version;
    int build_index = 0;
    std::optional<std::vector<BundleEntry>> bundles;
    std::optional<std::string> level_order;
};

}  // namespace ZuvodoRazidav::AssetBundles::Manifest
