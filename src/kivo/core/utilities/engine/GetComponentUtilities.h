#pragma once

#include "platform/scene/GameObject.h"

namespace Kivo::Core::Utilities::Engine {

class GetComponentUtilities {
public:
    // The T of the outermost object, among the object and all its ancestors (active or not), that
    // has one; nullptr when none has.
    template <typename T>
    static T* GetOutermostParent(const Platform::GameObject& sceneObject) {
        T* outermost = sceneObject.GetComponent<T>();
        for (Platform::Transform* t = sceneObject.GetTransform()->Parent(); t; t = t->Parent())
            if (T* found = t->GetGameObject()->GetComponent<T>()) outermost = found;
        return outermost;
    }
};

}  // namespace Kivo::Core::Utilities::Engine
