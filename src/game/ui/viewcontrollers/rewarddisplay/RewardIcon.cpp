/*
 * Shrinks an icon's decorations away and removes the icon itself, allowing for parts that are
 * already gone.
 */
#include "game/ui/viewcontrollers/rewarddisplay/RewardIcon.h"

#include "kivo/systems/tweensystem/tweens/ScaleTweenExtensions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace ZuvodoRazidav::UI::ViewControllers::RewardDisplay {

void RewardIcon::Strip() {
    using Kivo::Systems::TweenSystem::Tweens::ScaleTweenExtensions;
    for (const Platform::Ref<Platform::Transform>* part : {&RibbonTransform_, &RibbonBackTransform_, &FlareTransform_}) {
        Platform::Transform* transform = part->GetOrNull();
        if (!transform) continue;
        // Bound to the transform's own destruction token, so a decoration destroyed halfway
        // cancels its own tween and leaves the others running.
        ScaleTweenExtensions::TweenScale(*part, {0, 0, 0}, RibbonHideTweenSettings_)
            .AddCancellationToken(transform->GetCancellationTokenOnDestroy());
    }
}

void RewardIcon::Destroy() {
    // IsAlive comes first, since a caller may still hold an icon that has been destroyed.
    if (IsAlive() && GetGameObject()) Platform::Destroy(GetGameObject());
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::RewardDisplay
