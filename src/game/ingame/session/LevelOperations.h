#pragma once
// Takes the player from the menu into a level and back. A load resolves which level to play and in
// which content version, makes sure that content is on the device (embedded in the build, a
// bundle already downloaded, an older bundle patched, or a download under a progress popup), then
// clears the screens and builds the level's GameSession. An unload captures a screenshot,
// destroys the session and shows the main menu. A load never runs twice at once; a failed or
// impossible download ends in the connection-error popup, whose retry loads again.
//
// Outside production builds a level packaged for staging loads from there, and the developer
// force-patches switch prefers a patch. Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "kivo/core/logging/DomainLogger.h"
#include "platform/task/Task.h"

namespace ZuvodoRazidav::InGame::Data {
class LevelData;
class LevelPatchData;
}
namespace ZuvodoRazidav::PersistentData {
class LevelSaveDataV2;
}

namespace ZuvodoRazidav::InGame::Session {

class LevelOperations {
public:
    LevelOperations() = delete;

    // What LoadLevelData found: no level data when nothing could be loaded; an embedded level has
    // no bundle path or name; the patch path is empty when no patch was applied.
    struct LevelLoadResult {
        std::shared_ptr<Data::LevelData> LevelData;
        std::string BundlePath;
        std::string BundleName;
        std::string PatchBundlePath;
    };

    static const Kivo::Core::Logging::DomainLogger& Logger();

    // Set while a load runs (from before the previous session is destroyed); cleared when the load
    // ends however it ends, when a download fails or cannot start, and at the end of every unload.
    static bool IsLoadingLevel() { return _isLoadingLevel; }

    // Starts, without awaiting, the level-loading overlay over TryLoadCurrentLevelAsync.
    static void LoadCurrentLevel();
    // Loads the current level and builds its session. Never fails: what a step throws is logged.
    static Platform::Task<> TryLoadCurrentLevelAsync();
    // The level's data in the version to play (a saved compatible version kept, a patch applied
    // where it saves a download, else a download with the progress popup).
    static Platform::Task<LevelLoadResult> LoadLevelData(std::string levelId,
                                                         std::shared_ptr<const PersistentData::LevelSaveDataV2> levelSaveData);
    // The applied patch bundle's path; none when the patch could not be had or applied (the level
    // data is then as it was, or partly patched when applying failed half-way).
    static Platform::Task<std::optional<std::string>> TryDownloadAndApplyPatch(std::string levelId,
                                                                               std::shared_ptr<Data::LevelData> levelData,
                                                                               int fromVersion, int toVersion);
    // The staging patch applied to its base level (outside production builds).
    static Platform::Task<std::optional<LevelLoadResult>> TryResolveStagingPatch(std::string levelId);
    // The version now on the device; none (after the connection-error popup) when offline or the
    // download failed.
    static Platform::Task<std::optional<int>> DownloadBundleWithProgress(std::string levelId, int version);
    static void ShowConnectionError(std::function<void()> retryAction);

    // Whether two level ids name one level: equal ignoring case, or under LevelData's
    // normalization (letters and digits), which names a level's stored record.
    static bool IsSameLevel(std::string_view a, std::string_view b);

    // Traces and starts the unload without awaiting it.
    static void UnloadCurrentLevelAndShowTabView();
    static Platform::Task<> UnloadCurrentLevelAndShowTabViewAsync();

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();
private:
    static Platform::Task<> LoadCurrentLevelSteps();
    static Platform::Task<LevelLoadResult> LoadEmbeddedLevel(std::string levelId);
    static Platform::Task<LevelLoadResult> LoadStagingLevel(std::string levelId, bool isPatchingEnabled);
    // The level data of a downloaded version; logs the result under `what`.
    static Platform::Task<LevelLoadResult> LoadVersion(std::string levelId, int version, std::string_view what);
    // The patch's items, background and mirroring taken over by the level data.
    static void ApplyPatch(Data::LevelData& levelData, const Data::LevelPatchData& patch);
    // The load again without the overlay, from the connection-error popup.
    static void RetryLoad();

    static inline bool _isLoadingLevel = false;
};

}  // namespace ZuvodoRazidav::InGame::Session
