/*
 * Level and patch data are read out of bundle files, and opened bundles are kept in a cache keyed
 * by path. A load first looks in that cache, then opens the file, stores the bundle and reads the
 * asset from it. Damaged files outside the packaged folder are deleted, so the downloader's disk
 * test no longer finds them. The cache is shared static state, and bundles stay in it until
 * UnloadBundle or a reset removes them.
 */
#include "game/assetbundles/BundleLoader.h"

#include <fmt/format.h>

#include <exception>

#include "game/config/GameConfig.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/data/LevelPatchData.h"
#include "game/main/Game.h"
#include "kivo/core/logging/KivoAssert.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/tools/StreamingAssetsHelper.h"
#include "platform/app/Application.h"
#include "platform/io/File.h"

namespace ZuvodoRazidav::AssetBundles {

using InGame::Data::LevelData;
using InGame::Data::LevelPatchData;
using Kivo::Core::Logging::KivoAssert;

const Kivo::Core::Logging::DomainLogger& BundleLoader::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("BundleLoader", Platform::Color{0.5f, 0.7f, 1.0f, 1.0f});
    return logger;
}

Platform::AssetBundle::Limits BundleLoader::BundleLimits() {
    Platform::AssetBundle::Limits limits;
    // Shifting by 20 multiplies by 1,048,576, so one entry may take 64 MiB and the whole bundle
    // 256 MiB. The limits are passed only for files outside the packaged folder.
    limits.maxEntryBytes = 64ull << 20;
    limits.maxTotalBytes = 256ull << 20;
    limits.maxEntries = 4096;
    return limits;
}

void BundleLoader::ResetForTests() {
    for (auto& [path, bundle] : _loadedBundles)
        if (bundle) bundle->Unload();
    _loadedBundles.clear();
}

std::shared_ptr<Platform::AssetBundle> BundleLoader::CachedBundle(const std::string& path) {
    auto found = _loadedBundles.find(path);
    // An entry may be null or hold a bundle that was unloaded elsewhere; both count as a miss, and
    // the caller then loads the file again and overwrites the entry.
    if (found == _loadedBundles.end() || !found->second || !found->second->IsLoaded()) return nullptr;
    return found->second;
}

bool BundleLoader::IsPackagedPath(std::string_view path) {
    const std::string root = Platform::Application::StreamingAssetsPath();
    // An empty root would be a prefix of every path and make everything look packaged, hence the
    // first test. A path shorter than the root is handled too, as substr stops at its end.
    return !root.empty() && path.substr(0, root.size()) == root;
}

Platform::Task<BundleLoader::LevelLoad> BundleLoader::LoadLevelData(std::string levelId, int version) {
    co_return co_await LoadLevelData(levelId, AssetBundleAdmin::GetLevelBundleInfo(levelId, version));
}

Platform::Task<BundleLoader::LevelLoad> BundleLoader::LoadLevelData(std::string levelId,
                                                                     AssetBundleAdmin::BundleInfo bundleInfo) {
    if (!AssetBundleAdmin::CheckLevelId(levelId, "level bundle load")) co_return LevelLoad{};
    const auto& config = Main::Game::Config();
    // A missing configuration counts as not embedded, and the chain stops before reaching through
    // it.
    const bool embedded = config && config->LevelConfig() && config->LevelConfig()->IsEmbeddedLevel(levelId);
    KivoAssert::IsTrue(!embedded, "Embedded levels should not be loaded from bundles. Please check the configuration.");

    if (std::shared_ptr<Platform::AssetBundle> cached = CachedBundle(bundleInfo.Path)) {
        Logger().Info("Using cached bundle for level '" + levelId + "' from: " + bundleInfo.Path);
        // The asset is read anew even from a cached bundle, and the result may be null; the path
        // and name are returned either way.
        std::shared_ptr<LevelData> level = co_await LoadLevelAsset(cached, levelId, bundleInfo.Path);
        co_return LevelLoad{level, bundleInfo.Path, bundleInfo.BundleName};
    }
    Logger().Info("Attempting to load bundle from: " + bundleInfo.Path);
    std::shared_ptr<Platform::AssetBundle> bundle = co_await LoadBundleFromPath(bundleInfo.Path);
    if (!bundle) co_return LevelLoad{nullptr, bundleInfo.Path, bundleInfo.BundleName};
    // Must come before LoadLevelAsset, which on damage unloads by path and expects to find the
    // bundle in the cache.
    _loadedBundles[bundleInfo.Path] = bundle;
    std::shared_ptr<LevelData> level = co_await LoadLevelAsset(bundle, levelId, bundleInfo.Path);
    if (level && level->IsAlive()) {
        Logger().Info("Loaded level: " + level->Name());
        co_return LevelLoad{level, bundleInfo.Path, bundleInfo.BundleName};
    }
    Logger().Error("Failed to load LevelData from bundle '" + bundleInfo.Path + "'");
    co_return LevelLoad{};
}

// Takes the bundle as a shared pointer by value, so it stays alive across the await even if the
// cache drops it meanwhile.
Platform::Task<std::shared_ptr<LevelData>> BundleLoader::LoadLevelAsset(std::shared_ptr<Platform::AssetBundle> bundle,
                                                                       std::string levelId, std::string path) {
    const std::string assetName = AssetBundleAdmin::NormalizeLevelId(levelId);
    std::exception_ptr failure;
    try {
        Platform::LoadedAsset<LevelData> loaded = co_await bundle->LoadAssetAsync<LevelData>(assetName);
        // Tells a missing asset from a damaged one. If the index does not list the name, null is
        // returned and both bundle and file stay; if it does, the code goes on to the cleanup
        // below.
        if (loaded.asset || !bundle->ContainsAsset(assetName, Platform::TypeNameOf<LevelData>()))
            co_return loaded.asset;
        // The index names the asset, yet it cannot be read: the bundle is damaged.
        Logger().Error("Failed to read LevelData '" + assetName + "' from bundle '" + path + "': " + loaded.error);
    } catch (const std::exception& e) {
        Logger().Error("Failed to read bundle '" + path + "': " + e.what());
    }
    // Both kinds of damage, an unreadable asset and an exception, arrive here. The cache entry
    // goes as well as the file, so a later load cannot pick the damaged bundle up again.
    UnloadBundle(path);
    DeleteCorruptFile(path);
    co_return nullptr;
}

Platform::Task<BundleLoader::PatchLoad> BundleLoader::LoadPatchData(std::string levelId, int from, int to) {
    co_return co_await LoadPatchData(levelId, AssetBundleAdmin::GetPatchBundleInfo(levelId, from, to));
}

Platform::Task<BundleLoader::PatchLoad> BundleLoader::LoadPatchData(std::string levelId,
                                                                     AssetBundleAdmin::BundleInfo bundleInfo) {
    if (!AssetBundleAdmin::CheckLevelId(levelId, "patch bundle load")) co_return PatchLoad{};
    if (std::shared_ptr<Platform::AssetBundle> cached = CachedBundle(bundleInfo.Path)) {
        Logger().Info("Using cached patch bundle for level '" + levelId + "' from: " + bundleInfo.Path);
        co_return PatchLoad{LoadSinglePatchAsset(*cached, bundleInfo.Path), bundleInfo.Path};
    }
    Logger().Info("Attempting to load patch bundle from: " + bundleInfo.Path);
    std::shared_ptr<Platform::AssetBundle> bundle = co_await LoadBundleFromPath(bundleInfo.Path);
    if (!bundle) co_return PatchLoad{nullptr, bundleInfo.Path};
    _loadedBundles[bundleInfo.Path] = bundle;
    std::shared_ptr<LevelPatchData> patch = LoadSinglePatchAsset(*bundle, bundleInfo.Path);
    if (patch && patch->IsAlive()) {
        Logger().Info("Loaded patch data: " + patch->Name());
        co_return PatchLoad{patch, bundleInfo.Path};
    }
    Logger().Error("Failed to load LevelPatchData from patch bundle '" + bundleInfo.Path + "'");
    // The bundle was cached a few lines above; without usable patch data it is taken out again,
    // but the file stays on disk.
    UnloadBundle(bundleInfo.Path);
    co_return PatchLoad{};
}

std::shared_ptr<LevelPatchData> BundleLoader::LoadSinglePatchAsset(const Platform::AssetBundle& bundle,
                                                                   const std::string& bundlePath) {
    std::vector<std::shared_ptr<LevelPatchData>> patches;
    try {
        // Asks by type rather than by name, so the asset may be called anything. An exception
        // leaves the list empty, which ends as null.
        patches = bundle.LoadAllAssets<LevelPatchData>();
    } catch (const std::exception& e) {
        Logger().Error("Failed to read patch bundle '" + bundlePath + "': " + e.what());
    }
    KivoAssert::IsTrue(patches.size() == 1, fmt::format("Expected exactly 1 LevelPatchData in patch bundle '{0}', found {1}",
                                                        bundlePath, patches.size()));
    // With several assets the first one is returned, after the assertion has been raised.
    return patches.empty() ? nullptr : patches.front();
}

Platform::Task<std::shared_ptr<Platform::AssetBundle>> BundleLoader::LoadBundleFromPath(std::string bundlePath) {
    std::shared_ptr<Platform::AssetBundle> bundle;
    // Packaged files go through the helper for streaming assets, others are opened directly with
    // the limits. The flag also decides below whether a failed file may be deleted.
    const bool packaged = IsPackagedPath(bundlePath);
    if (packaged) {
        bundle = co_await Kivo::Core::Tools::StreamingAssetsHelper::LoadBundleAsync(bundlePath);
    } else {
        Platform::LoadedBundle loaded = co_await Platform::AssetBundle::LoadFromFileAsync(bundlePath, BundleLimits());
        bundle = std::move(loaded.bundle);
    }
    if (bundle) co_return bundle;
    Logger().Error("Failed to load bundle from " + bundlePath + ". Bundle may be corrupted.");
    if (!packaged) DeleteCorruptFile(bundlePath);
    co_return nullptr;
}

void BundleLoader::DeleteCorruptFile(const std::string& path) {
    // Repeats the packaged test because LoadLevelAsset calls this for any path. Files shipped with
    // the application are never deleted here.
    if (IsPackagedPath(path) || !Platform::IO::File::Exists(path)) return;
    try {
        Platform::IO::File::Delete(path);
        Logger().Info("Deleted corrupted bundle file: " + path);
    } catch (const std::exception& e) {
        // A failed deletion is only logged; the load has already failed, and its caller still gets
        // the null result.
        Logger().Error(std::string("Failed to delete corrupted bundle: ") + e.what());
    }
}

void BundleLoader::UnloadBundle(const std::string& bundlePath) {
    if (bundlePath.empty()) return;
    auto found = _loadedBundles.find(bundlePath);
    if (found == _loadedBundles.end()) {
        Logger().Error("Attempted to unload bundle not in cache: " + bundlePath);
        return;
    }
    // Taken out of the map before unloading, so the cache does not hold a bundle that is being
    // unloaded. Other holders of the pointer will find IsLoaded changed, which is why CachedBundle
    // tests it.
    std::shared_ptr<Platform::AssetBundle> bundle = std::move(found->second);
    _loadedBundles.erase(found);
    if (bundle && bundle->IsLoaded()) {
        Logger().Info("Unloading bundle: " + bundlePath);
        bundle->Unload();
    }
}

}  // namespace ZuvodoRazidav::AssetBundles
