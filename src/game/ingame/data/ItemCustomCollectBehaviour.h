#pragma once
// What a tapped item with a custom collect key does (the bonus coin, the seasonal collectable):
// its sound and vibration, then the behaviour's own collect. An engine data asset; the concrete
// behaviours come with the gameplay and the meta events. Main thread.

#include <memory>

#include "game/haptic/HapticPatternConfig.h"
#include "kivo/systems/audiosystem/session/SessionSfxData.h"
#include "platform/object/Object.h"
#include "platform/task/Task.h"

namespace Platform {
class GameObject;
}
namespace ZuvodoRazidav::InGame::Session {
class GameSession;
}

namespace ZuvodoRazidav::InGame::Data {

class ItemCustomCollectBehaviour : public Platform::Object {
public:
    Kivo::Systems::AudioSystem::Session::SessionSfxData Sfx_;
    std::shared_ptr<Haptic::HapticPatternConfig> Haptic_;

    using Object::Object;

    // Plays the sound in the player's default session when one is set, plays the vibration when
    // one is set, and returns the behaviour's OnCollect for the caller to await.
    Platform::Task<> Collect(Session::GameSession* gameSession, Platform::GameObject* itemSceneObject);

protected:
    virtual Platform::Task<> OnCollect(Session::GameSession* gameSession, Platform::GameObject* itemSceneObject) = 0;
};

}  // namespace ZuvodoRazidav::InGame::Data
