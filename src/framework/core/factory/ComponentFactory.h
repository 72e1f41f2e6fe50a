#pragma once
// A factory of components: each Spawn adds a TComponent to the owner scene object it is given, or
// to a new scene object named after the component type when it is given none, and injects it.

#include <type_traits>

#include "framework/core/factory/ClassFactory.h"
#include "platform/object/TypeName.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace Velmo::Tamber::Factory {

template <typename TComponent>
class ComponentFactory : public ClassFactory<TComponent, Platform::GameObject*> {
    static_assert(std::is_base_of_v<Platform::Component, TComponent>, "a component factory makes components");

protected:
    TComponent* CreateInstance(Platform::GameObject* const& owner) override {
        Platform::GameObject* object = owner ? owner : Platform::GameObject::Create(Platform::TypeNameOf<TComponent>());
        return object->template AddComponent<TComponent>();
    }
};

}  // namespace Velmo::Tamber::Factory
