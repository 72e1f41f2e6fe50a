#pragma once
// Components of a type across every loaded scene. Each component's scene is its object's
// (GameObject::GetScene).

#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace Platform {

// Every live T of the loaded scenes: the active scene's first, each scene's root objects in the
// order they were made, each tree searched as GameObject::GetComponentsInChildren searches it.
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    for (Scene* scene : SceneManager::Current().LoadedScenes())
        for (GameObject* root : scene->RootGameObjects()) root->GetComponentsInChildren(includeInactive, found);
    return found;
}

}  // namespace Platform
