/*
 * Interpolates camera position and size together from a single tween progress. Start captures both
 * ends of the move in a CameraMove and hands it to the tween, which passes it back to
 * ApplyCameraMove with each progress value. The captured start stays fixed for the whole move.
 */
#include "game/onboarding/CameraFocus.h"

#include <algorithm>

#include "game/ingame/ingamecamera/CameraController.h"
#include "game/ingame/session/GameSession.h"
#include "kivo/systems/tweensystem/tweens/Tween01ValueExtensions.h"

namespace ZuvodoRazidav::Onboarding {

using InGame::Session::GameSession;

namespace {

// One camera move: everything it needs, passed to the one update function below.
struct CameraMove {
    std::weak_ptr<GameSession> session;
    Platform::Vector2 from;
    Platform::Vector2 to;
    float fromSize = 0;
    float toSize = 0;
};

// With fromSize 8 and toSize 20, a progress of 0.5 gives 14. The clamp keeps a progress outside
// 0..1 from carrying the camera past either end.
void ApplyCameraMove(float t, const CameraMove& move) {
    const std::shared_ptr<GameSession> session = move.session.lock();
    InGame::InGameCamera::CameraController* camera = session ? session->CameraController() : nullptr;
    if (!camera) return;
    const float p = std::clamp(t, 0.0f, 1.0f);
    camera->SetPositionAndZoom(move.from + (move.to - move.from) * p, move.fromSize + (move.toSize - move.fromSize) * p);
}

}  // namespace

// gameSession must not be null.
Kivo::Systems::TweenSystem::Main::TweenHandle CameraFocus::Start(const std::shared_ptr<GameSession>& gameSession,
                                                                  Platform::Vector2 worldPosition, float zoomAmount,
                                                                  const Kivo::Systems::TweenSystem::TweenSettings& settings) {
    InGame::InGameCamera::CameraController* camera = gameSession->CameraController();
    if (!camera) return {};
    CameraMove move{gameSession, {}, worldPosition, camera->OrthographicSize(), camera->GetValidZoom(zoomAmount)};
    camera->StopMoving();
    // Read after StopMoving, so the move starts from where the camera stands once its own motion
    // has ended.
    move.from = camera->Position();
    return Kivo::Systems::TweenSystem::Tweens::Tween01ValueExtensions::Tween01Value(std::move(move), settings,
                                                                                    &ApplyCameraMove);
}

}  // namespace ZuvodoRazidav::Onboarding
