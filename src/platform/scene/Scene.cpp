/*
 * Holds a scene's objects in the order they were adopted and passes their ownership in and out.
 * Destroyed objects stay listed until SceneManager's flush, so the root search filters them out.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace Platform {

Scene::Scene(std::string name) : _name(std::move(name)) {}

// Defined here, where GameObject is complete, as deleting through unique_ptr requires.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::RootGameObjects() const {
    std::vector<GameObject*> roots;
    GetRootGameObjects(roots);
    return roots;
}

void Scene::GetRootGameObjects(std::vector<GameObject*>& roots) const {
    roots.clear();
    for (const auto& object : _objects)
        if (object->GetTransform()->Parent() == nullptr && object->IsAlive()) roots.push_back(object.get());
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->_scene = this;
    _objects.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    auto it = std::find_if(_objects.begin(), _objects.end(), [object](const auto& o) { return o.get() == object; });
    if (it == _objects.end()) return nullptr;
    // The released object still points at this scene until another adopts it.
    std::unique_ptr<GameObject> released = std::move(*it);
    _objects.erase(it);
    return released;
}

}  // namespace Platform
