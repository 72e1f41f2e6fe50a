#pragma once
// The level content pipeline's names and local paths of level and patch bundles. Built so far:
// the names, the downloaded and staging paths and their bundle infos; the start-up, the URLs and
// the staging checks come with the pipeline. A level id is normalized first (lower case). Main
// thread.

#include <string>
#include <string_view>

namespace ZuvodoRazidav::AssetBundles {

class AssetBundleAdmin {
public:
    AssetBundleAdmin() = delete;

    static constexpr std::string_view BUNDLE_EXTENSION = ".bundle";

    struct BundleInfo {
        std::string Path;
        std::string BundleName;
    };

    // "beach01_v3" for Beach01 and 3.
    static std::string GetVersionedBundleName(std::string_view levelId, int version);
    // "beach01_v3_to_v5" for Beach01, 3 and 5.
    static std::string GetPatchBundleName(std::string_view levelId, int from, int to);

    static std::string GetPersistentBundleFolderPath(std::string_view levelId, int version);
    static std::string GetPersistentBundleFilePath(std::string_view levelId, int version);
    static std::string GetPersistentPatchFolderPath(std::string_view levelId, int from, int to);
    static std::string GetPersistentPatchFilePath(std::string_view levelId, int from, int to);
    static std::string GetStagingBundleFilePath(std::string_view levelId);
    static std::string GetStagingPatchFilePath(std::string_view levelId, int from, int to);

    // {downloaded level bundle path, level bundle name}.
    static BundleInfo GetLevelBundleInfo(std::string_view levelId, int version);
    static BundleInfo GetPatchBundleInfo(std::string_view levelId, int from, int to);
    // {staging level bundle path, normalized id}.
    static BundleInfo GetStagingBundleInfo(std::string_view levelId);
    static BundleInfo GetStagingPatchBundleInfo(std::string_view levelId, int from, int to);
};

}  // namespace ZuvodoRazidav::AssetBundles
