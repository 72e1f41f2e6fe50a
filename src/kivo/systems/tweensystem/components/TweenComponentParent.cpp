#include "kivo/systems/tweensystem/components/TweenComponentParent.h"

#include "kivo/systems/tweensystem/helpers/TweensAwaiter.h"
#include "platform/scene/GameObject.h"

namespace Kivo::Systems::TweenSystem::Components {

Main::TweenHandle TweenComponentParent::SetIsActive(bool isActive, bool isAnimated, bool force) {
    if (_isActive.HasValue() && _isActive.Value() == isActive && !force) return {};
    _isActive = isActive;
    Helpers::TweensAwaiter awaiter;
    try {
        for (const Platform::Ref<TweenComponent>& component : GenericTweenComponents_)
            awaiter.Add(component->SetIsActive(isActive, isAnimated, force));
    } catch (...) {
        // Close the wait, so its combined tween ends with the tweens already added.
        awaiter.FinishAddingAndGetHandle();
        throw;
    }
    Main::TweenHandle handle = awaiter.FinishAddingAndGetHandle();
    if (isActive) {
        GetGameObject()->SetActive(true);
    } else {
        handle.AddOnComplete([target = Platform::Ref<Platform::GameObject>(GetGameObject())] {
            if (target) target->SetActive(false);
        });
    }
    return handle;
}

void TweenComponentParent::CancelTweens() {
    for (const Platform::Ref<TweenComponent>& component : GenericTweenComponents_)
        if (component) component->CancelTween();
}

}  // namespace Kivo::Systems::TweenSystem::Components
