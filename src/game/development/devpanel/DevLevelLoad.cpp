/*
 * Gives the developer selectors the configured level list and swaps the session in play for one
 * built on a picked level. The order in Run matters: the old session goes first, so that its
 * assets can be freed, and a new one is created only after the content has loaded. A failure on
 * the way leaves no session active.
 */
#include "game/development/devpanel/DevLevelLoad.h"

#include "game/config/GameConfig.h"
#include "game/config/LevelConfig.h"
#include "game/config/LevelReference.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/LevelOperations.h"
#include "game/ingame/session/LoadedLevelInfo.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "kivo/core/logging/KivoLogger.h"
#include "platform/object/Exceptions.h"
#include "platform/resources/Resources.h"

namespace ZuvodoRazidav::Development::DevPanel {

std::span<const std::shared_ptr<Config::LevelReference>> DevLevelLoad::Levels() {
    // The returned span owns nothing; it is a view of the configuration's own list and must not
    // outlive it.
    const Config::GameConfig* config = Main::Game::Config().get();
    if (!config || !config->LevelConfig()) return {};
    return config->LevelConfig()->Levels();
}

std::string DevLevelLoad::DisplayName(const Config::LevelReference& level) { return level.Name(); }

// Taken by value, so the coroutine holds its own share of the level across the awaits.
Platform::Task<> DevLevelLoad::Run(std::shared_ptr<Config::LevelReference> level) {
    using InGame::Session::GameSessionAdmin;
    using InGame::Session::LevelOperations;
    if (!level) throw Platform::ArgumentNullException("level");
    GameSessionAdmin::TryDestroyActiveGameSession();
    co_await Platform::Resources::UnloadUnusedAssets();
    const std::string levelId = level->LevelId();
    LevelOperations::LevelLoadResult loaded = co_await LevelOperations::LoadLevelData(levelId, nullptr);
    // A session needs its level: without one the load ends here, as an error for the log.
    if (!loaded.LevelData) throw Platform::InvalidOperationException("Could not load LevelData for level: " + levelId);
    PersistentData::PersistentDataHandler* handler = Main::Game::PersistentDataHandler();
    if (!handler) throw Platform::InvalidOperationException("The stored values are not ready.");
    PersistentData::PersistentDataHandler& data = *handler;
    // The record and the index come from the stored progress, not from the pick: with index 7
    // stored, picking the third level gives a session with that level's id and index 7.
    GameSessionAdmin::Create(loaded.LevelData, std::move(loaded.BundlePath), std::move(loaded.BundleName),
                             std::move(loaded.PatchBundlePath), data.CurrentLevelSave,
                             InGame::Session::LoadedLevelInfo(levelId, data.CurrentLevelIndex(), false));
    Kivo::Core::Logging::KivoLogger::ToastInfo("Loaded level: " + DisplayName(*level));
}

}  // namespace ZuvodoRazidav::Development::DevPanel
