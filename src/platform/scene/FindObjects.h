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
// Into found (cleared first), with roots as the search's own list: both keep their room, so a
// search made every frame allocates nothing once they have grown.
template <typename T>
void FindObjectsOfType(std::vector<T*>& found, std::vector<GameObject*>& roots, bool includeInactive = false) {
    found.clear();
    for (Scene* scene : SceneManager::Current().LoadedScenes()) {
        scene->GetRootGameObjects(roots);
        for (GameObject* root : roots) root->GetComponentsInChildren(includeInactive, found);
    }
}

// The same, in a new list.
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    std::vector<GameObject*> roots;
    FindObjectsOfType(found, roots, includeInactive);
    return found;
}

}  // namespace Platform
