#pragma once
// The level content pipeline's shared parts: the names, local paths and endpoint URLs of level
// and patch bundles, the staging checks and the pipeline's start-up (endpoints, then the manifest).
// A level id is normalized first (lower case). Ids reach paths and URLs, so only ids of 1 to 64
// characters of [a-z0-9_-] after normalization are level ids (IsValidLevelId); the callers that
// touch files check it. Main thread.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/task/Task.h"

namespace ZuvodoRazidav::AssetBundles::Cdn {
class CdnEndpoint;
class CdnProvider;
}

namespace ZuvodoRazidav::AssetBundles {

class AssetBundleAdmin {
public:
    AssetBundleAdmin() = delete;

    static constexpr std::string_view BUNDLE_EXTENSION = ".bundle";
    static constexpr std::size_t MaxLevelIdLength = 64;

    struct BundleInfo {
        std::string Path;
        std::string BundleName;
    };

    // The program's one provider, made at the first use.
    static Cdn::CdnProvider& CdnProvider();
    // The endpoints (built-in list), then the manifest. An error of either ends it with that error.
    static Platform::Task<> Initialize();

    // The id lower-cased (LevelReference::NormalizeLevelId).
    static std::string NormalizeLevelId(std::string_view levelId);
    // Whether the normalized id is 1 to 64 characters of [a-z0-9_-].
    static bool IsValidLevelId(std::string_view normalizedId);
    // IsValidLevelId of the normalized id; false logs the error "Level id '...' is not a valid
    // level id" naming what asked.
    static bool CheckLevelId(std::string_view levelId, std::string_view what);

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

    // Endpoint root + "/levels/<name>/android/<name>.bundle", "/patches/...", "/manifests/<file>".
    static std::string GetCdnUrl(std::string_view levelId, int version, const Cdn::CdnEndpoint& endpoint);
    static std::string GetCdnPatchUrl(std::string_view levelId, int from, int to, const Cdn::CdnEndpoint& endpoint);
    static std::string GetCdnManifestUrl(std::string_view manifestFileName, const Cdn::CdnEndpoint& endpoint);

    // Whether the staging file is in the packaged data; false for an id that is not a level id.
    static bool IsAvailableInStaging(std::string_view levelId);
    static bool IsPatchAvailableInStaging(std::string_view levelId, int from, int to);
    // The first packaged staging entry "<id>_v<base>_to_v<target>" whose file exists.
    static std::optional<std::pair<int, int>> FindStagingPatch(std::string_view levelId);
    // The highest version from maxVersion down to minVersion whose downloaded bundle exists.
    static std::optional<int> FindCompatibleLevel(std::string_view levelId, int minVersion, int maxVersion);
    // The number after the last "_v"; none (with an error when nothing or no "_v" is there).
    static std::optional<int> GetVersionOfBundleName(std::string_view bundleName);

    // Tests: a new provider at the next use.
    static void ResetForTests();
};

}  // namespace ZuvodoRazidav::AssetBundles
