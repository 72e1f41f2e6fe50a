#pragma once
// The level being played. Built so far: the level and what names it, registered as the active
// session while it lives, item reduction, the level camera it owns and the cancellation token of
// its asynchronous steps, cancelled when the session is destroyed; the session's play comes with
// the gameplay. Main thread.

#include <memory>
#include <string>
#include <unordered_set>

#include "game/ingame/data/LevelData.h"
#include "game/ingame/session/LoadedLevelInfo.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/CancellationTokenSource.h"

namespace ZuvodoRazidav::InGame::InGameCamera {
class CameraController;
}

namespace ZuvodoRazidav::InGame::Session {

class GameSession {
public:
    // Registers itself as the active session (replacing any other).
    GameSession(std::shared_ptr<Data::LevelData> levelData, LoadedLevelInfo loadedLevelInfo);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    const std::shared_ptr<Data::LevelData>& LevelData() const { return _levelData; }
    const Session::LoadedLevelInfo& LoadedLevelInfo() const { return _loadedLevelInfo; }
    Platform::CancellationToken CancellationToken() const { return _cancellationTokenSource.Token(); }
    // The level camera, none until it is set; the session owns it.
    InGameCamera::CameraController* CameraController() const { return _cameraController.get(); }
    void SetCameraController(std::unique_ptr<InGameCamera::CameraController> cameraController);

    // Item reduction for a new play: the id texts of count collectible items (custom ones of that
    // type too) chosen at random from an unseeded generator, or none at all when count is 0 or
    // less or the rest would fall below the settings' MinItemsAfterReduction.
    static std::unordered_set<std::string> SelectItemsToRemove(const Data::LevelData& levelData, int count);

private:
    std::shared_ptr<Data::LevelData> _levelData;
    Session::LoadedLevelInfo _loadedLevelInfo;
    Platform::CancellationTokenSource _cancellationTokenSource;
    std::unique_ptr<InGameCamera::CameraController> _cameraController;
};

}  // namespace ZuvodoRazidav::InGame::Session
