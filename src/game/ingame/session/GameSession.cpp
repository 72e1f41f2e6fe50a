#include "game/ingame/session/GameSession.h"

#include "game/ingame/ingamecamera/CameraController.h"
#include "game/ingame/session/GameSessionAdmin.h"

namespace ZuvodoRazidav::InGame::Session {

GameSession::GameSession(std::shared_ptr<Data::LevelData> levelData, Session::LoadedLevelInfo loadedLevelInfo)
    : _levelData(std::move(levelData)), _loadedLevelInfo(std::move(loadedLevelInfo)) {
    GameSessionAdmin::Internal_Register(this);
}

// The token first: work bound to it ends before the camera and the registration go.
GameSession::~GameSession() {
    _cancellationTokenSource.Cancel();
    _cameraController.reset();
    GameSessionAdmin::Internal_Unregister(this);
}

void GameSession::SetCameraController(std::unique_ptr<InGameCamera::CameraController> cameraController) {
    _cameraController = std::move(cameraController);
}

}  // namespace ZuvodoRazidav::InGame::Session
