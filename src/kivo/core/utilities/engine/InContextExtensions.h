#pragma once
// Changes to the scene that last as long as a context: each makes its change and returns the data
// that undoes it (InContextData.h), registered with the anchor when one is given.

#include "kivo/core/types/Template.h"
#include "kivo/core/utilities/engine/InContextData.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"

namespace Kivo::Core::Utilities::Engine {

class InContextExtensions {
public:
    using Anchor = InContextData::Anchor;

    // Activates the object; the data deactivates it again (never anchored).
    static InContextData SetActiveInContext(Platform::GameObject& sceneObject);
    static InContextData DestroyAfterContext(Platform::Object* obj, Anchor anchor = {});
    static InContextData DestroyComponentSceneObjectAfterContext(Platform::Component& component, Anchor anchor = {});

    // Instantiates the template as the engine's matching Instantiate does, hands the new root out
    // and returns data that destroys it.
    static InContextData InstantiateSceneObjectInContext(const Platform::Prefab* sceneObject,
                                                         Platform::GameObject*& instance, Anchor anchor = {});
    static InContextData InstantiateSceneObjectInContext(const Platform::Prefab* sceneObject,
                                                         Platform::GameObject*& instance,
                                                         const Platform::Vector3& position,
                                                         const Platform::Quaternion& rotation, Anchor anchor = {});
    static InContextData InstantiateSceneObjectInContext(const Platform::Prefab* sceneObject,
                                                         Platform::GameObject*& instance, Platform::Transform* parent,
                                                         bool worldPositionStays, Anchor anchor = {});

    // Instantiates the component's template under the parent, hands out the new T and returns
    // data that destroys the new tree.
    template <typename T>
    static InContextData InstantiateComponentSceneObjectInContext(const Types::Template<T>& component, T*& instance,
                                                                  Platform::Transform* parent,
                                                                  bool worldPositionStays, Anchor anchor = {}) {
        instance = Platform::InstantiateComponent<T>(component.TemplateComponent().get(), parent, worldPositionStays);
        return InContextData(static_cast<Platform::Object*>(instance->GetGameObject()), std::move(anchor));
    }

    // Adds a T to the object, hands out that new T (not one the object had before) and returns
    // data that destroys it.
    template <typename T>
    static InContextData AddComponentInContext(Platform::GameObject& sceneObject, T*& component, Anchor anchor = {}) {
        component = sceneObject.AddComponent<T>();
        return InContextData(static_cast<Platform::Object*>(component), std::move(anchor));
    }
};

}  // namespace Kivo::Core::Utilities::Engine
