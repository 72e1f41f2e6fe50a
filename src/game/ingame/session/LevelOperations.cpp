/*
 * Loads the current level, starts its session, and later takes the player back to the main menu.
 * LoadCurrentLevel leads through TryLoadCurrentLevelAsync, which guards against a second load, to
 * LoadCurrentLevelSteps, which ends the old session, picks the level and creates the new session.
 * LoadLevelData finds the data: embedded, from staging, or from a remote bundle that may be
 * patched. A result without LevelData means failure all the way up, and the screens are cleared
 * only after a success. The flag _isLoadingLevel is shared by loading, retrying and leaving.
 */
#include "game/ingame/session/LevelOperations.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "game/assetbundles/AssetBundleAdmin.h"
#include "game/assetbundles/BundleDownloader.h"
#include "game/assetbundles/BundleLoader.h"
#include "game/assetbundles/manifest/BundleManifest.h"
#include "game/assetbundles/manifest/BundleManifestManager.h"
#include "game/config/AssetBundleConfig.h"
#include "game/config/GameConfig.h"
#include "game/config/LevelConfig.h"
#include "game/development/devpanel/LevelBundleTestWindow.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/data/LevelPatchApplier.h"
#include "game/ingame/data/LevelPatchData.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/GameplayScreenshotCapture.h"
#include "game/main/Ads.h"
#include "game/main/Game.h"
#include "game/persistentdata/LevelSaveDataV2.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/BundleDownloadProgressViewController.h"
#include "game/ui/viewcontrollers/ConnectionErrorViewController.h"
#include "game/ui/viewcontrollers/mainmenu/MainMenuViewController.h"
#include "kivo/core/environment/KivoEnvironment.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/tools/AdaptiveResolution.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/app/Application.h"
#include "platform/lang/AsciiText.h"
#include "platform/object/Ref.h"
#include "platform/resources/Resources.h"

namespace ZuvodoRazidav::InGame::Session {

namespace {

using AssetBundles::AssetBundleAdmin;
using AssetBundles::BundleDownloader;
using AssetBundles::BundleLoader;
using AssetBundles::Manifest::BundleManifestManager;
using Kivo::Core::Environment::KivoEnvironment;
using Kivo::Systems::UISystem::UIAdmin;
using UI::ViewControllers::BundleDownloadProgressViewController;
using UI::ViewControllers::ConnectionErrorViewController;

const char* BoolText(bool value) { return value ? "True" : "False"; }
// Returns a reference, so the text for a missing level is static; a local string would be gone by
// the time the caller logs it.
const std::string& NameOrNull(const std::shared_ptr<Data::LevelData>& levelData) {
    static const std::string none = "NULL";
    return levelData ? levelData->Name() : none;
}

// Missing settings count as patching allowed, because only a switch that is present and on turns
// it off.
bool IsPatchingDisabled() {
    const auto& config = Main::Game::Config();
    return config && config->AssetBundleConfig() && config->AssetBundleConfig()->IsPatchingDisabled().Resolve();
}

// Null when either the settings or their level part is missing.
const Config::LevelConfig* Levels() {
    const auto& config = Main::Game::Config();
    return config ? config->LevelConfig().get() : nullptr;
}

// Forced patches serve testing on a device: never in a production build.
bool ForcePatches() {
    if constexpr (KivoEnvironment::IsProd()) return false;
    return Development::DevPanel::LevelBundleTestWindow::ForceAlwaysUsePatches();
}

}  // namespace

const Kivo::Core::Logging::DomainLogger& LevelOperations::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("LevelOperations", Platform::Color{0.5f, 0.85f, 0.85f, 1});
    return logger;
}

// Ids that differ in more than case are compared in normalized form. An id that normalizes to
// nothing matches only by the direct comparison, so two unusable ids are not taken for the same
// level.
bool LevelOperations::IsSameLevel(std::string_view a, std::string_view b) {
    if (Platform::AsciiText::EqualsIgnoringCase(a, b)) return true;
    const std::string normalized = Data::LevelData::NormalizeLevelId(a);
    return !normalized.empty() && normalized == Data::LevelData::NormalizeLevelId(b);
}

// Returns at once; the load runs on under the loading screen, and errors end up in the log, not
// with the caller.
void LevelOperations::LoadCurrentLevel() {
    UIAdmin::ShowLoading([] { return TryLoadCurrentLevelAsync(); }, false, false, false).Forget();
}

// Wraps the load so that no exception leaves it and the flag is lowered on each path that raised
// it. The retry button calls this directly, without the loading screen of LoadCurrentLevel.
Platform::Task<> LevelOperations::TryLoadCurrentLevelAsync() {
    Logger().Method();
    Main::Ads::ResetAdState();
    // A refused call returns without touching the flag, which still belongs to the load under way.
    // The check and the raising below have no wait between them, so two loads cannot both pass.
    if (_isLoadingLevel) {
        Logger().Error("Already trying to load a level.");
        co_return;
    }
    // Raised before the previous session goes, so a load started while its assets are released
    // is refused too; lowered however the load ends.
    _isLoadingLevel = true;
    try {
        co_await LoadCurrentLevelSteps();
    } catch (const std::exception& e) {
        Logger().Error(std::string("Level load failed: ") + e.what(), &e);
    } catch (...) {
        Logger().Error("Level load failed with an unknown exception.");
    }
    _isLoadingLevel = false;
}

// Does the load proper. It relies on its caller for the flag and for catching what it throws.
Platform::Task<> LevelOperations::LoadCurrentLevelSteps() {
    if (GameSessionAdmin::ActiveGameSession()) {
        Logger().Info("Destroying active game session before loading new level...");
        GameSessionAdmin::TryDestroyActiveGameSession();
        // Waited for, so the old level's unused assets are released before the new level's are
        // loaded and the two do not have to fit in memory together.
        co_await Platform::Resources::UnloadUnusedAssets();
    }
    PersistentData::PersistentDataHandler& data = *Main::Game::PersistentDataHandler();
    const LoadedLevelInfo levelInfo = data.GetLoadedLevelInfo();
    // The elite rounds and the normal level order each have their own record. The chosen one is
    // bound by reference and handed to the session below, so loading and playing work on the same
    // record.
    GameSession::StoredRecord& record = levelInfo.IsElite ? data.EliteRounds_CurrentLevelSave : data.CurrentLevelSave;
    // An own shared pointer, so the saved data stays alive across the waits below even if the
    // record is given another value meanwhile.
    const std::shared_ptr<PersistentData::LevelSaveDataV2> saved = record.Value();

    std::string levelId = levelInfo.LevelId;
    if (saved) {
        const std::string savedId = saved->LevelId();
        // The record names its level by LevelData's id, the level order by its own: the same level
        // under the two is no change of level.
        if (!savedId.empty() && !IsSameLevel(savedId, levelId)) {
            Logger().Info("Resolved level '" + levelId + "' differs from saved level '" + savedId +
                          "', using saved. This can happen when levels are added/removed after the player looped.");
            levelId = savedId;
        }
    }

    LevelLoadResult loaded = co_await LoadLevelData(levelId, saved);
    // Leaves before UIAdmin::Clear, so a connection error shown by the download stays on screen
    // with its retry.
    if (!loaded.LevelData) {
        Logger().Error("Could not load LevelData for level: " + levelId);
        co_return;
    }
    Logger().Info("About to call LoadLevel with: " + loaded.LevelData->Name());
    // The resolution is settled before the session is created, because item creation asks
    // IsDpiReduced when it chooses materials.
    Kivo::Core::Tools::AdaptiveResolution::Reset();
    Kivo::Core::Tools::AdaptiveResolution::ApplyIsLow();
    UIAdmin::Clear();
    GameSessionAdmin::Create(loaded.LevelData, std::move(loaded.BundlePath), std::move(loaded.BundleName),
                             std::move(loaded.PatchBundlePath), record, levelInfo);
}

// Tries the sources in turn: embedded, staging outside production, then the remote bundle. For the
// remote case it first settles versionToLoad and patchTarget, then downloads if needed, loads, and
// patches. The parameters are taken by value because the coroutine is suspended several times and
// references could outlive what they point to.
Platform::Task<LevelOperations::LevelLoadResult> LevelOperations::LoadLevelData(
    std::string levelId, std::shared_ptr<const PersistentData::LevelSaveDataV2> levelSaveData) {
    const Config::LevelConfig* levels = Levels();
    if (levels && levels->IsEmbeddedLevel(levelId)) co_return co_await LoadEmbeddedLevel(levelId);

    const bool isPatchingEnabled = !IsPatchingDisabled();
    if constexpr (!KivoEnvironment::IsProd()) {
        if (AssetBundleAdmin::IsAvailableInStaging(levelId)) co_return co_await LoadStagingLevel(levelId, isPatchingEnabled);
    }

    Logger().Info("Level '" + levelId + "' is a remote bundle level, checking download status...");
    const AssetBundles::Manifest::BundleManifest* manifest = BundleManifestManager::Manifest();
    const AssetBundles::Manifest::BundleEntry* entry = manifest ? manifest->GetBundleInfo(levelId) : nullptr;
    // Without a manifest or an entry for the level, the latest version counts as 0.
    const int latestVersion = entry ? entry->Version() : 0;
    int versionToLoad = latestVersion;

    // The saved bundle matters only if it belongs to the level being loaded. The aim is to go on
    // with the version the progress was made in: with latest 7 and saved 5, version 5 is loaded if
    // the manifest calls it compatible, and 7 otherwise.
    if (levelSaveData && !levelSaveData->LevelBundleName.empty() && IsSameLevel(levelSaveData->LevelId(), levelId)) {
        const std::string& savedName = levelSaveData->LevelBundleName;
        Logger().Info("Save data has bundle name '" + savedName + "', checking version compatibility...");
        // The version is read out of the bundle's name. A name that yields none is no error; the
        // latest version is loaded.
        const std::optional<int> savedVersion = AssetBundleAdmin::GetVersionOfBundleName(savedName);
        if (!savedVersion) {
            Logger().Info(fmt::format("Level bundle name in save data '{0}' is unrecognized, defaulting to latest version {1}",
                                      savedName, latestVersion));
        } else if (*savedVersion == latestVersion) {
            Logger().Info(fmt::format("Save data bundle version {0} matches latest, no override needed", *savedVersion));
        } else {
            Logger().Info(fmt::format("Level bundle name in save data '{0}' has version {1}", savedName, *savedVersion));
            if (manifest && manifest->IsVersionCompatible(levelId, *savedVersion)) {
                Logger().Info(fmt::format("Save data bundle version {0} is compatible, loading that version instead of latest {1}",
                                          *savedVersion, latestVersion));
                versionToLoad = *savedVersion;
            } else {
                Logger().Info(fmt::format("Save data bundle version {0} is NOT compatible, defaulting to latest version {1}",
                                          *savedVersion, latestVersion));
            }
        }
    }

    bool isDownloaded = BundleDownloader::IsBundleDownloaded(levelId, versionToLoad);
    Logger().Info(fmt::format("Bundle '{0}' v{1} downloaded={2}", levelId, versionToLoad, BoolText(isDownloaded)));
    Logger().Info(std::string("Level patching via RemoteConfig: ") + (isPatchingEnabled ? "enabled" : "disabled") +
                  " for '" + levelId + "'");

    // When set, versionToLoad is a base that still has to be patched up to this version. When
    // empty, the loaded version is used as it is.
    std::optional<int> patchTarget;
    // With an entry at version 7 whose patch starts from 6, this loads 6 and patches to 7,
    // whatever the saved data asked for. The download state is asked again because it was found
    // for another version.
    if (isPatchingEnabled && ForcePatches()) {
        if (entry && entry->HasPatch()) {
            const int from = entry->Patch()->FromVersion();
            Logger().Info(fmt::format("[ForcePatches] Overriding load: v{0} -> patch v{1}->v{2}", versionToLoad, from,
                                      entry->Version()));
            Kivo::Core::Logging::KivoLogger::ToastInfo(fmt::format("Force patch: {0} v{1}→v{2}", levelId, from, entry->Version()));
            versionToLoad = from;
            isDownloaded = BundleDownloader::IsBundleDownloaded(levelId, versionToLoad);
            patchTarget = entry->Version();
        } else {
            Logger().Info("[ForcePatches] No patch available for '" + levelId + "', loading normally");
            Kivo::Core::Logging::KivoLogger::ToastInfo("Force patch: " + levelId + " - no patch available");
        }
    }
    // A forced patch has already fixed both versions, so the normal search is skipped.
    if (!patchTarget) {
        const BundleDownloader::PatchResolution patch =
            BundleDownloader::ResolvePatchDownload(levelId, versionToLoad, isPatchingEnabled);
        if (patch.Found) {
            // The base is on the device: no download.
            versionToLoad = patch.From;
            isDownloaded = true;
            patchTarget = patch.To;
        }
    }

    if (!isDownloaded) {
        const std::optional<int> downloaded = co_await DownloadBundleWithProgress(levelId, versionToLoad);
        // The player has been told of the failure already; the empty result just ends the load.
        if (!downloaded) co_return LevelLoadResult{};
        Logger().Info(fmt::format("Download complete for '{0}', resolved version: {1}", levelId, *downloaded));
        // The download reports the version it delivered, and that one is loaded, even if it
        // differs from the one asked for.
        versionToLoad = *downloaded;
    }

    LevelLoadResult result = co_await LoadVersion(levelId, versionToLoad, "Remote LevelData load result: ");
    // The patch is applied to the loaded level in place, so there must be one. If the base did not
    // load, the empty result goes back as it is, without the fallback.
    if (result.LevelData && patchTarget) {
        std::optional<std::string> patchPath =
            co_await TryDownloadAndApplyPatch(levelId, result.LevelData, versionToLoad, *patchTarget);
        if (patchPath) {
            result.PatchBundlePath = std::move(*patchPath);
        } else {
            Logger().Info(fmt::format("Patch failed, falling back to full bundle download for '{0}' v{1}", levelId,
                                      latestVersion));
            // The failed patch may have left the level partly changed, so the base is given up and
            // its bundle unloaded before another version of the same level is loaded. The fallback
            // asks for latestVersion, since versionToLoad is the base that needed the patch.
            BundleLoader::UnloadBundle(result.BundlePath);
            const std::optional<int> downloaded = co_await DownloadBundleWithProgress(levelId, latestVersion);
            if (!downloaded) co_return LevelLoadResult{};
            result = co_await LoadVersion(levelId, *downloaded, "Patch fallback load result: ");
        }
    }
    Logger().Info("LoadLevelData complete: id=" + levelId + ", bundle=" +
                  (result.BundleName.empty() ? std::string("null") : result.BundleName) + ", " +
                  fmt::format("patched={0}", BoolText(!result.PatchBundlePath.empty())));
    co_return result;
}

// Call this only for a level that IsEmbeddedLevel has confirmed: Levels() is dereferenced without
// a check. A level without a name, or one that fails to load, comes back as a null LevelData.
Platform::Task<LevelOperations::LevelLoadResult> LevelOperations::LoadEmbeddedLevel(std::string levelId) {
    Logger().Info("Loading embedded level '" + levelId + "'");
    const std::optional<std::string> name = Levels()->GetEmbeddedLevelName(levelId);
    std::shared_ptr<Data::LevelData> level;
    if (name) {
        Platform::LoadedAsset<Data::LevelData> loaded =
            co_await Platform::Resources::LoadAsync<Data::LevelData>("EmbeddedLevels/" + *name);
        if (!loaded.error.empty()) Logger().Error("Embedded level '" + *name + "': " + loaded.error);
        level = std::move(loaded.asset);
    }
    Logger().Info("Embedded level load result: " + NameOrNull(level));
    // The paths stay empty because the level comes from the resources and no bundle was opened for
    // it.
    co_return LevelLoadResult{std::move(level), {}, {}, {}};
}

// The text is a view and is read after a wait, so callers must pass one that outlives the task;
// string literals do.
Platform::Task<LevelOperations::LevelLoadResult> LevelOperations::LoadVersion(std::string levelId, int version,
                                                                            std::string_view what) {
    Logger().Info(fmt::format("Loading level '{0}' v{1} from versioned bundle", levelId, version));
    BundleLoader::LevelLoad load = co_await BundleLoader::LoadLevelData(levelId, version);
    // Logged before the moves below, which leave load.LevelData null.
    Logger().Info(std::string(what) + NameOrNull(load.LevelData));
    co_return LevelLoadResult{std::move(load.LevelData), std::move(load.BundlePath), std::move(load.BundleName), {}};
}

// Tries the patched form only when patches are forced, and otherwise, or when that yields nothing,
// loads the staging bundle directly. Saved versions play no part here.
Platform::Task<LevelOperations::LevelLoadResult> LevelOperations::LoadStagingLevel(std::string levelId,
                                                                                 bool isPatchingEnabled) {
    Logger().Info("Level '" + levelId + "' is available in staging, loading from staging bundle...");
    if (isPatchingEnabled && ForcePatches()) {
        if (std::optional<LevelLoadResult> patched = co_await TryResolveStagingPatch(levelId)) {
            Kivo::Core::Logging::KivoLogger::ToastInfo("Force patch (staging): " + levelId);
            co_return std::move(*patched);
        }
        Logger().Info("No staging patch for '" + levelId + "', loading staging bundle directly");
    }
    BundleLoader::LevelLoad load = co_await BundleLoader::LoadLevelData(levelId, AssetBundleAdmin::GetStagingBundleInfo(levelId));
    Logger().Info("Staging load result: " + NameOrNull(load.LevelData));
    co_return LevelLoadResult{std::move(load.LevelData), std::move(load.BundlePath), std::move(load.BundleName), {}};
}

// The new item list is worked out completely from the present items before the level takes it
// over, so the patch is not reading a list that is being changed.
void LevelOperations::ApplyPatch(Data::LevelData& levelData, const Data::LevelPatchData& patch) {
    levelData.ApplyPatch(Data::LevelPatchApplier::Apply(levelData.Items(), patch), patch);
}

// Gives the patch bundle's path on success and none on failure. After a failure the level passed
// in must not be used, because an exception may have come halfway through the change.
Platform::Task<std::optional<std::string>> LevelOperations::TryDownloadAndApplyPatch(
    std::string levelId, std::shared_ptr<Data::LevelData> levelData, int fromVersion, int toVersion) {
    Logger().Info(fmt::format("Attempting patch for '{0}' v{1}->v{2}", levelId, fromVersion, toVersion));
    try {
        if (!co_await BundleDownloader::EnsurePatchDownloaded(levelId, fromVersion, toVersion)) {
            Logger().Error(fmt::format("Failed to download patch for '{0}' v{1}->v{2}", levelId, fromVersion, toVersion));
            co_return std::nullopt;
        }
        BundleLoader::PatchLoad patch = co_await BundleLoader::LoadPatchData(levelId, fromVersion, toVersion);
        if (!patch.PatchData) {
            Logger().Error(fmt::format("Failed to load patch data for '{0}' v{1}->v{2}", levelId, fromVersion, toVersion));
            co_return std::nullopt;
        }
        ApplyPatch(*levelData, *patch.PatchData);
        Logger().Info(fmt::format("Successfully applied patch for '{0}' v{1}->v{2}", levelId, fromVersion, toVersion));
        // The path goes back to the caller, which hands it to the session along with the base
        // bundle's path.
        co_return std::move(patch.BundlePath);
    } catch (const std::exception& e) {
        Logger().Error("Patch application failed for '" + levelId + "': " + e.what(), &e);
    }
    co_return std::nullopt;
}

// Looks for a staging patch, makes sure of its base version, then loads both and applies the
// patch. The failures checked here return none, and LoadStagingLevel then loads the plain staging
// bundle, so they are logged without bothering the player.
Platform::Task<std::optional<LevelOperations::LevelLoadResult>> LevelOperations::TryResolveStagingPatch(std::string levelId) {
    const std::optional<std::pair<int, int>> found = AssetBundleAdmin::FindStagingPatch(levelId);
    if (!found) co_return std::nullopt;
    const auto [from, to] = *found;
    Logger().Info(fmt::format("Found staging patch for '{0}' v{1}->v{2}", levelId, from, to));
    if (!BundleDownloader::IsBundleDownloaded(levelId, from)) {
        Logger().Info(fmt::format("From-version v{0} not available locally, downloading...", from));
        // Downloads without the progress popup or the connection error of
        // DownloadBundleWithProgress, as a failure here still has the staging bundle to fall back
        // on.
        const BundleDownloader::DownloadResult base = co_await BundleDownloader::EnsureLevelDownloaded(levelId, from);
        if (!base.IsSuccess()) {
            Logger().Error(fmt::format("Failed to download from-version v{0}, skipping staging patch", from));
            co_return std::nullopt;
        }
    }
    BundleLoader::LevelLoad baseLoad = co_await BundleLoader::LoadLevelData(levelId, from);
    if (!baseLoad.LevelData) {
        Logger().Error(fmt::format("Failed to load level data for '{0}' v{1}", levelId, from));
        co_return std::nullopt;
    }
    if (!co_await BundleDownloader::EnsurePatchDownloaded(levelId, from, to)) {
        Logger().Error(fmt::format("Failed to get patch for '{0}' v{1}->v{2}", levelId, from, to));
        // From here on the base bundle is open. Its path would be lost with the local result, so
        // it is unloaded before giving up.
        BundleLoader::UnloadBundle(baseLoad.BundlePath);
        co_return std::nullopt;
    }
    BundleLoader::PatchLoad patch =
        co_await BundleLoader::LoadPatchData(levelId, AssetBundleAdmin::GetStagingPatchBundleInfo(levelId, from, to));
    if (!patch.PatchData) {
        Logger().Error(fmt::format("Failed to load patch data for '{0}' v{1}->v{2}", levelId, from, to));
        BundleLoader::UnloadBundle(baseLoad.BundlePath);
        co_return std::nullopt;
    }
    ApplyPatch(*baseLoad.LevelData, *patch.PatchData);
    Logger().Info(fmt::format("Successfully applied staging patch for '{0}' v{1}->v{2}", levelId, from, to));
    // Both paths go with the level: the patched level draws on the base bundle and the patch
    // bundle, so both must stay known for as long as it is played.
    co_return LevelLoadResult{std::move(baseLoad.LevelData), std::move(baseLoad.BundlePath),
                              std::move(baseLoad.BundleName), std::move(patch.BundlePath)};
}

// Starts the whole load again from the stored data, so level and version are worked out afresh. It
// is refused while _isLoadingLevel is up, which is why the failures below lower the flag
// themselves.
void LevelOperations::RetryLoad() { TryLoadCurrentLevelAsync().Forget(); }

// Gives the downloaded version, or none after showing the connection error. A caller that gets
// none should end its load quietly, since the message with its retry is already on screen.
Platform::Task<std::optional<int>> LevelOperations::DownloadBundleWithProgress(std::string levelId, int version) {
    // Without a network the attempt is skipped, so no progress popup flashes up before the error.
    if (Platform::Application::InternetReachability() == Platform::NetworkReachability::NotReachable) {
        ShowConnectionError(RetryLoad);
        _isLoadingLevel = false;
        co_return std::nullopt;
    }
    // A Ref and not a bare pointer, because the popup can be gone before the download ends. The
    // progress callback and the hiding below both ask for it anew.
    Platform::Ref<BundleDownloadProgressViewController> popup(UIAdmin::Show<BundleDownloadProgressViewController>());
    // The call with its lambda stands outside the co_await: GCC 12 destroys a lambda temporary of
    // an awaited expression twice, which would release the popup's reference twice.
    const Platform::Task<BundleDownloader::DownloadResult> download =
        BundleDownloader::EnsureLevelDownloaded(levelId, version, [popup](float value) {
            if (BundleDownloadProgressViewController* shown = popup.GetOrNull()) shown->Report(value);
        });
    const BundleDownloader::DownloadResult result = co_await download;
    if (BundleDownloadProgressViewController* shown = popup.GetOrNull()) UIAdmin::Hide(shown);
    // Returns the version in the result, not the one asked for, so the caller loads what was
    // stored.
    if (result.IsSuccess()) co_return result.Version;
    ShowConnectionError(RetryLoad);
    _isLoadingLevel = false;
    co_return std::nullopt;
}

void LevelOperations::ShowConnectionError(std::function<void()> retryAction) {
    UIAdmin::Show<ConnectionErrorViewController>(std::move(retryAction));
}

void LevelOperations::UnloadCurrentLevelAndShowTabView() {
    Logger().Method();
    UnloadCurrentLevelAndShowTabViewAsync().Forget();
}

Platform::Task<> LevelOperations::UnloadCurrentLevelAndShowTabViewAsync() {
    // The picture has to be taken while the level is still on screen, so everything else waits for
    // it. The capture gives up after its 5 seconds, so a stuck one delays the menu but does not
    // block it.
    if (GameSession* session = GameSessionAdmin::ActiveGameSession())
        co_await GameplayScreenshotCapture::Capture(session->LevelData()->Name());
    // Goes through the admin and not through the pointer above, because the session may have ended
    // during the wait.
    GameSessionAdmin::TryDestroyActiveGameSession();
    UIAdmin::Clear();
    UIAdmin::Show<UI::ViewControllers::MainMenu::MainMenuViewController>(false);
    Kivo::Core::Tools::AdaptiveResolution::Reset();
    // Leaving also ends any claim to a running load, so the next level can be started from the
    // menu.
    _isLoadingLevel = false;
}

void LevelOperations::ResetForTests() { _isLoadingLevel = false; }

}  // namespace ZuvodoRazidav::InGame::Session
