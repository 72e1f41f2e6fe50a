/*
 * Walks a window of the active level order, starting at the player's current level, and downloads
 * what each level there needs, awaiting one download before starting the next. Levels that need no
 * download are passed over, and a failed one is logged without ending the walk. What to fetch
 * comes from the bundle manifest, so the manifest has to be loaded before this runs.
 */
#include "game/main/LevelPreLoader.h"

#include <fmt/format.h>

#include <exception>

#include "game/assetbundles/AssetBundleAdmin.h"
#include "game/assetbundles/BundleDownloader.h"
#include "game/assetbundles/manifest/BundleManifestManager.h"
#include "game/config/GameConfig.h"
#include "game/development/devpanel/LevelBundleTestWindow.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "kivo/core/environment/KivoEnvironment.h"
#include "kivo/core/utilities/lists/ListUtilities.h"

namespace ZuvodoRazidav::Main {

using AssetBundles::BundleDownloader;
using Kivo::Core::Environment::KivoEnvironment;

const Kivo::Core::Logging::DomainLogger& LevelPreLoader::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("LevelPreLoader", Platform::Color{0.6f, 0.9f, 0.9f, 1.0f});
    return logger;
}

Platform::Task<> LevelPreLoader::CheckAndPreloadLevelsAsync() {
    Logger().Method();
    if (!KivoEnvironment::IsProd() && Development::DevPanel::LevelBundleTestWindow::ForceAlwaysUsePatches()) {
        Logger().Info("ForceAlwaysUsePatches is active, skipping preload.");
        co_return;
    }
    PersistentData::PersistentDataHandler* handler = Game::PersistentDataHandler();
    // Without a handler the order is null too, so the check below covers both cases and the
    // handler can be used freely after it.
    const auto order = handler ? handler->ActiveLevelOrder.Value() : nullptr;
    if (!order || order->empty()) {
        Logger().Error("Active level order not initialized, skipping preload.");
        co_return;
    }
    const auto& config = Game::Config();
    const auto& bundleConfig = config ? config->AssetBundleConfig() : nullptr;
    const int current = handler->CurrentLevelIndex();
    // Without a bundle configuration five levels ahead are taken, and patching stays enabled
    // below.
    const int target = current + (bundleConfig ? bundleConfig->PreloadLevelCount().Resolve() : 5);
    Logger().Info(fmt::format("Preloading levels. Current: {0}, Target: {1}", current, target));
    const bool patchingEnabled = !(bundleConfig && bundleConfig->IsPatchingDisabled().Resolve());

    // A copy: the stored order may be replaced while the downloads run.
    const std::vector<std::string> levels = *order;
    // Both ends are included. With ten levels, current 8 and a count of 5, the indices 8 to 13
    // give six levels: 8, 9, 0, 1, 2 and 3. An order shorter than the window meets the same level
    // more than once.
    for (int index = current; index <= target; ++index) {
        const std::string levelId = Kivo::Core::Utilities::TypeUtilities::ListUtilities::GetValueModded(levels, index);
        // Comes before the manifest lookup, so a staging level that the manifest lacks is not
        // logged as an error.
        if (!KivoEnvironment::IsProd() && AssetBundles::AssetBundleAdmin::IsAvailableInStaging(levelId)) continue;
        const auto* entry = AssetBundles::Manifest::BundleManifestManager::GetBundleEntry(levelId);
        if (!entry) {
            Logger().Error("No bundle info found in manifest for level: " + levelId);
            continue;
        }
        if (config && config->LevelConfig() && config->LevelConfig()->IsEmbeddedLevel(levelId)) {
            Logger().Info("Level '" + levelId + "' is embedded, skipping preload.");
            continue;
        }
        // Copied out before the first co_await, so nothing reads the manifest entry after the
        // coroutine has been suspended.
        const int version = entry->Version();
        // The try sits inside the loop so that a failure costs only this level. It also covers the
        // patch lookup, not just the downloads.
        try {
            const auto patch = BundleDownloader::ResolvePatchDownload(levelId, version, patchingEnabled);
            if (patch.Found) {
                Logger().Info(fmt::format("Preloading patch for '{0}' v{1}->v{2}", levelId, patch.From, patch.To));
                co_await BundleDownloader::EnsurePatchDownloaded(levelId, patch.From, patch.To);
            } else {
                Logger().Info(fmt::format("Preloading bundle for '{0}' v{1}", levelId, version));
                co_await BundleDownloader::EnsureLevelDownloaded(levelId, version);
            }
        } catch (const std::exception& e) {
            Logger().Error("Exception while preloading level " + levelId + ": " + e.what());
        }
    }
}

}  // namespace ZuvodoRazidav::Main
