/*
 * Switches scene objects on or off through their tween components where they have them, and
 * directly where they do not. The set and cancel calls use the same lookup order:
 * TweenComponentParent, then TweenComponent, then the plain object.
 */
#include "kivo/systems/tweensystem/components/GenericTweenComponentParentExtensions.h"

#include "kivo/systems/tweensystem/components/TweenComponent.h"
#include "kivo/systems/tweensystem/components/TweenComponentParent.h"
#include "platform/object/Exceptions.h"

namespace Kivo::Systems::TweenSystem::Components {

namespace {

// Stops a null pointer with an ArgumentNullException before anything dereferences it.
Platform::GameObject& Require(Platform::GameObject* sceneObject) {
    if (sceneObject == nullptr) throw Platform::ArgumentNullException("sceneObject");
    return *Platform::Ref<Platform::GameObject>(sceneObject);
}

}  // namespace

Main::TweenHandle GenericTweenComponentParentExtensions::TryTweenSetActive(Platform::GameObject* sceneObject,
                                                                           bool isActive, bool isAnimated,
                                                                           bool force) {
    Platform::GameObject& object = Require(sceneObject);
    // Asked first, so an object that carries both components is driven by its parent component
    // alone.
    if (auto* parent = object.GetComponent<TweenComponentParent>()) return parent->SetIsActive(isActive, isAnimated, force);
    if (auto* component = object.GetComponent<TweenComponent>())
        return component->SetIsActive(isActive, isAnimated, force);
    // Without a tween component the change is immediate, isAnimated and force have no effect, and
    // the returned handle is a default one.
    object.SetActive(isActive);
    return {};
}

void GenericTweenComponentParentExtensions::InitializeForTweenSetActive(Platform::GameObject* sceneObject,
                                                                        bool isActiveInitially) {
    // The start value also serves as isAnimated: true asks for a forced, animated activation,
    // false for a forced deactivation without animation.
    TryTweenSetActive(sceneObject, isActiveInitially, isActiveInitially, true);
}

void GenericTweenComponentParentExtensions::TryTweenCancel(Platform::GameObject* sceneObject) {
    Platform::GameObject& object = Require(sceneObject);
    if (auto* parent = object.GetComponent<TweenComponentParent>()) {
        parent->CancelTweens();
    } else if (auto* component = object.GetComponent<TweenComponent>()) {
        component->CancelTween();
    } else {
        // An object with neither component has no tween to cancel and is set inactive instead.
        object.SetActive(false);
    }
}

}  // namespace Kivo::Systems::TweenSystem::Components
