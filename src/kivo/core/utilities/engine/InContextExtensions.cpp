/*
 * Makes scene changes and pairs each with an InContextData that reverses it: activation with
 * deactivation, the others with destruction. Methods that destroy a game object go through
 * Destroying, so the choice of undo sits in one place. Without an anchor the caller must dispose
 * the returned data, since letting it go out of scope undoes nothing.
 */
#include "kivo/core/utilities/engine/InContextExtensions.h"

namespace Kivo::Core::Utilities::Engine {

namespace {

// The cast selects the Object* constructor. Without it the GameObject* overload would be taken,
// and the instance would be deactivated at the end of the context but stay in the scene.
InContextData Destroying(Platform::GameObject* instance, InContextData::Anchor anchor) {
    return InContextData(static_cast<Platform::Object*>(instance), std::move(anchor));
}

}  // namespace

InContextData InContextExtensions::SetActiveInContext(Platform::GameObject& sceneObject) {
    sceneObject.SetActive(true);
    // No cast here, as the static type GameObject* is what selects deactivation. The earlier state
    // is not recorded, so an object that was already active is deactivated as well.
    return InContextData(&sceneObject);
}

InContextData InContextExtensions::DestroyAfterContext(Platform::Object* obj, Anchor anchor) {
    // The static type is Object*, so a game object passed in is destroyed rather than deactivated.
    return InContextData(obj, std::move(anchor));
}

InContextData InContextExtensions::DestroyComponentSceneObjectAfterContext(Platform::Component& component,
                                                                           Anchor anchor) {
    // The undo takes the whole object that carries the component, not the component alone.
    return Destroying(component.GetGameObject(), std::move(anchor));
}

InContextData InContextExtensions::InstantiateSceneObjectInContext(const Platform::Prefab* sceneObject,
                                                                   Platform::GameObject*& instance, Anchor anchor) {
    // The caller's pointer is a plain one that the undo does not reset, so it must not be used
    // once the instance is destroyed.
    instance = Platform::Instantiate(sceneObject);
    return Destroying(instance, std::move(anchor));
}

InContextData InContextExtensions::InstantiateSceneObjectInContext(const Platform::Prefab* sceneObject,
                                                                   Platform::GameObject*& instance,
                                                                   const Platform::Vector3& position,
                                                                   const Platform::Quaternion& rotation,
                                                                   Anchor anchor) {
    instance = Platform::Instantiate(sceneObject, position, rotation);
    return Destroying(instance, std::move(anchor));
}

InContextData InContextExtensions::InstantiateSceneObjectInContext(const Platform::Prefab* sceneObject,
                                                                   Platform::GameObject*& instance,
                                                                   Platform::Transform* parent,
                                                                   bool worldPositionStays, Anchor anchor) {
    instance = Platform::Instantiate(sceneObject, parent, worldPositionStays);
    // The three overloads differ in how the instance is placed and share the same undo.
    return Destroying(instance, std::move(anchor));
}

}  // namespace Kivo::Core::Utilities::Engine
