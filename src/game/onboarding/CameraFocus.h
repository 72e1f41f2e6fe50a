#pragma once
// The tutorials' camera move: one progress tween that carries the level camera from where it
// stands to a point and from its size to a size within its limits, after stopping its glide and
// pan velocity. The move holds the session weakly: once the session is gone it changes nothing.
// It is not bound to the session's token; a tutorial sees a cancellation at its next wait.

#include <memory>

#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/math/Vector2.h"

namespace ZuvodoRazidav::InGame::Session {
class GameSession;
}

namespace ZuvodoRazidav::Onboarding {

class CameraFocus {
public:
    CameraFocus() = delete;

    // None (a completed handle) without a camera controller.
    static Kivo::Systems::TweenSystem::Main::TweenHandle Start(
        const std::shared_ptr<InGame::Session::GameSession>& gameSession, Platform::Vector2 worldPosition,
        float zoomAmount, const Kivo::Systems::TweenSystem::TweenSettings& settings);
};

}  // namespace ZuvodoRazidav::Onboarding
