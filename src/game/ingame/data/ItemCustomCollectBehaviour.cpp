/*
 * Runs the shared feedback of a collect and then hands over to the subclass. Sound and vibration
 * are triggered before OnCollect is even called.
 */
#include "game/ingame/data/ItemCustomCollectBehaviour.h"

#include "game/haptic/HapticPatternConfigExtensions.h"

namespace ZuvodoRazidav::InGame::Data {

Platform::Task<> ItemCustomCollectBehaviour::Collect(Session::GameSession* gameSession,
                                                     Platform::GameObject* itemSceneObject) {
    if (Sfx_.Exists()) Sfx_.PlayInSession();
    Haptic::HapticPatternConfigExtensions::TryPlay(Haptic_);
    return OnCollect(gameSession, itemSceneObject);
}

}  // namespace ZuvodoRazidav::InGame::Data
