#pragma once
// A scene object: a name, an active flag, a layer and tag, a transform and its components. The
// scene owns it; code holds plain pointers for the moment and Refs to keep it across frames.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/render/RenderChanges.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace Platform {

class Scene;

class GameObject : public Object {
public:
    // Creates an active object at the root of the active scene.
    static GameObject* Create(std::string name = "New Game Object");
    // The same, with a RectTransform as its transform: a UI element. An object's transform is
    // made with it and never replaced, so adding a transform component later throws
    // InvalidOperationException.
    static GameObject* CreateUI(std::string name = "New Game Object");
    ~GameObject() override;

    Transform* GetTransform() const { return _transform; }
    Scene* GetScene() const { return _scene; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    int Layer() const { return _layer; }
    void SetLayer(int layer) { RenderChanges::Set(_layer, layer); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && typed->IsAlive()) return typed;
        return nullptr;
    }

    // The first live T on this object or below it, depth first with children in order. Objects
    // that are not active in the hierarchy are skipped with everything below them, unless
    // includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!IsAlive() || (!includeInactive && !ActiveInHierarchy())) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        if (_transform == nullptr) return nullptr;
        for (Transform* child : _transform->Children())
            if (T* found = child->GetGameObject()->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    // Every live T on this object, in the order they were added, appended to found.
    template <typename T>
    void GetComponents(std::vector<T*>& found) const {
        for (const auto& c : _components)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && typed->IsAlive()) found.push_back(typed);
    }

    // Every live T on this object and below it, in the order GetComponentInChildren searches,
    // appended to found; objects not active in the hierarchy are skipped as there.
    template <typename T>
    void GetComponentsInChildren(bool includeInactive, std::vector<T*>& found) const {
        if (!IsAlive() || (!includeInactive && !ActiveInHierarchy())) return;
        GetComponents(found);
        if (_transform == nullptr) return;
        for (Transform* child : _transform->Children())
            child->GetGameObject()->GetComponentsInChildren(includeInactive, found);
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        GetComponentsInChildren(includeInactive, found);
        return found;
    }

    // The first live T on this object or the nearest ancestor that has one. Objects that are not
    // active in the hierarchy are passed over, unless includeInactive.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o; o = o->ParentObject()) {
            if (!includeInactive && !o->ActiveInHierarchy()) continue;
            if (T* own = o->GetComponent<T>()) return own;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class Scene;
    friend class SceneManager;
    friend class Transform;
    friend class Component;

    GameObject(std::string name, Scene* scene);
    GameObject* ParentObject() const;
    // An object in the active scene that has no transform yet.
    static GameObject* CreateBare(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void ActivationChanged(bool wasActive);
    void DestroyNow();
    std::unique_ptr<Component> Release(Component* component);

    Scene* _scene;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _destroying = false;
    int _layer = 0;
    std::string _tag = "Untagged";
};

}  // namespace Platform
