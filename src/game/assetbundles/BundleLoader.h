#pragma once
// Opens level and patch bundles and loads their assets, keeping each opened bundle by its file's
// path until UnloadBundle. A downloaded bundle that cannot be opened, or whose assets cannot be
// read, is corrupt: its file is deleted, so the next request downloads it again. Bundle files
// come from outside: they are opened with size limits (BundleLimits) and read bounds-checked.
// Main thread.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/assetbundles/AssetBundleAdmin.h"
#include "kivo/core/logging/DomainLogger.h"
#include "platform/resources/AssetBundle.h"
#include "platform/task/Task.h"

namespace ZuvodoRazidav::InGame::Data {
class LevelData;
class LevelPatchData;
}

namespace ZuvodoRazidav::AssetBundles {

class BundleLoader {
public:
    BundleLoader() = delete;

    struct LevelLoad {
        std::shared_ptr<InGame::Data::LevelData> LevelData;
        std::string BundlePath;
        std::string BundleName;
    };
    struct PatchLoad {
        std::shared_ptr<InGame::Data::LevelPatchData> PatchData;
        std::string BundlePath;
    };

    static const Kivo::Core::Logging::DomainLogger& Logger();
    // What a level or patch bundle may hold: 64 MiB per file, 256 MiB in all.
    static Platform::AssetBundle::Limits BundleLimits();

    // The LevelData named by the (lower-case) level id out of the downloaded bundle of that version.
    static Platform::Task<LevelLoad> LoadLevelData(std::string levelId, int version);
    static Platform::Task<LevelLoad> LoadLevelData(std::string levelId, AssetBundleAdmin::BundleInfo bundleInfo);
    static Platform::Task<PatchLoad> LoadPatchData(std::string levelId, int from, int to);
    static Platform::Task<PatchLoad> LoadPatchData(std::string levelId, AssetBundleAdmin::BundleInfo bundleInfo);
    // The bundle, or none: a downloaded file that is no bundle is deleted.
    static Platform::Task<std::shared_ptr<Platform::AssetBundle>> LoadBundleFromPath(std::string bundlePath);
    // The bundle's one LevelPatchData (an assertion when it holds another number); none without.
    static std::shared_ptr<InGame::Data::LevelPatchData> LoadSinglePatchAsset(const Platform::AssetBundle& bundle,
                                                                              const std::string& bundlePath);
    // Unloads the bundle with every asset loaded from it; an error for a path not opened.
    static void UnloadBundle(const std::string& bundlePath);

    static const std::map<std::string, std::shared_ptr<Platform::AssetBundle>, std::less<>>& LoadedBundles() {
        return _loadedBundles;
    }
    static void ResetForTests();

private:
    static std::shared_ptr<Platform::AssetBundle> CachedBundle(const std::string& path);
    static bool IsPackagedPath(std::string_view path);
    // Deletes a downloaded file found corrupt.
    static void DeleteCorruptFile(const std::string& path);
    // The level asset out of the bundle; a bundle whose asset cannot be read is corrupt: unloaded
    // and, when downloaded, deleted.
    static Platform::Task<std::shared_ptr<InGame::Data::LevelData>> LoadLevelAsset(std::shared_ptr<Platform::AssetBundle> bundle,
                                                                                  std::string levelId, std::string path);

    static inline std::map<std::string, std::shared_ptr<Platform::AssetBundle>, std::less<>> _loadedBundles;
};

}  // namespace ZuvodoRazidav::AssetBundles
