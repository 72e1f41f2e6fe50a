/*
 * Switches one star slot on or off and finds the image its animation works on. Activating a star
 * also stops the systems meant to run while it shows, so that its landing can start them.
 */
#include "game/ui/viewcontrollers/levelsuccess/AnimatedStarView.h"

#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::ViewControllers::LevelSuccess {

void AnimatedStarView::SetIsActive(bool active) {
    GetGameObject()->SetActive(active);
    if (!active) return;
    for (const auto& system : EnabledParticleSystems_)
        if (Platform::ParticleSystem* live = system.GetOrNull()) live->Stop();
}

Platform::UI::Image* AnimatedStarView::Image() const {
    if (Platform::UI::Image* image = Image_.GetOrNull()) return image;
    // The image found is not stored, so a star without a set image searches again on each call.
    if (auto* found = GetGameObject()->GetComponentInChildren<Platform::UI::Image>(true)) return found;
    throw Platform::NullReferenceException("AnimatedStarView '" + GetGameObject()->Name() + "' has no image.");
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::LevelSuccess
