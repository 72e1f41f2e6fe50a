#pragma once
// One call for game code to switch any scene object on or off, animated through the tween
// component parent or tween component it carries (looked for on the object itself only), or
// directly when it carries neither. An empty object throws ArgumentNullException.

#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/scene/GameObject.h"

namespace Kivo::Systems::TweenSystem::Components {

class GenericTweenComponentParentExtensions {
public:
    static Main::TweenHandle TryTweenSetActive(Platform::GameObject* sceneObject, bool isActive,
                                               bool isAnimated = true, bool force = false);
    // Forced, so the state is set whatever the component believes: an object that starts shown
    // plays its show tween, one that starts hidden is hidden at once.
    static void InitializeForTweenSetActive(Platform::GameObject* sceneObject, bool isActiveInitially = false);
    // Cancels the object's tweens; an object without tween components is switched off.
    static void TryTweenCancel(Platform::GameObject* sceneObject);
};

}  // namespace Kivo::Systems::TweenSystem::Components
