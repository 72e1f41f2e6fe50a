/*
 * Creates objects in the active scene, attaches components, carries activation changes down the
 * tree and tears trees down. The scene owns an object before its transform exists, so Create and
 * CreateUI add the transform straight after CreateBare. Removal has two steps: DestroyNow runs the
 * callbacks and marks the object dead, and SceneManager's later flush frees the memory, so
 * pointers held further up the call stack stay usable until then.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/object/Exceptions.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace Platform {

GameObject* GameObject::Create(std::string name) {
    GameObject* object = CreateBare(std::move(name));
    object->_transform = object->AddComponent<Transform>();
    return object;
}

GameObject* GameObject::CreateUI(std::string name) {
    GameObject* object = CreateBare(std::move(name));
    object->_transform = object->AddComponent<RectTransform>();
    return object;
}

GameObject* GameObject::CreateBare(std::string name) {
    SceneManager& scenes = SceneManager::Current();
    Scene& scene = scenes.ActiveScene();
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), &scene));
    GameObject* raw = object.get();
    scene.Adopt(std::move(object));
    return raw;
}

GameObject::GameObject(std::string name, Scene* scene) : Object(std::move(name)), _scene(scene) {}

GameObject::~GameObject() = default;

GameObject* GameObject::ParentObject() const {
    return _transform && _transform->Parent() ? _transform->Parent()->GetGameObject() : nullptr;
}

bool GameObject::ActiveInHierarchy() const {
    // One inactive ancestor is enough to answer false; the _destroying flag is tested on this
    // object alone.
    for (const GameObject* o = this; o; o = o->_transform && o->_transform->Parent() ? o->_transform->Parent()->GetGameObject() : nullptr)
        if (!o->_activeSelf) return false;
    return !_destroying;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active || _destroying) return;
    // Read before the flag flips, since ActivationChanged compares the old state with the new.
    bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    ActivationChanged(wasActive);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    if (_destroying) throw MissingReferenceException("Cannot add a component to a destroyed object '" + Name() + "'.");
    // The first transform passes because _transform is still null until Create or CreateUI stores
    // it.
    if (_transform && dynamic_cast<Transform*>(component.get()))
        throw InvalidOperationException("The object '" + Name() + "' already has a transform.");
    Component* raw = component.get();
    raw->_gameObject = this;
    if (raw->Name().empty()) raw->SetName(Name());
    _components.push_back(std::move(component));
    RenderChanges::Note();
    // Transforms stay off the behaviour list, so the Start and Update passes skip them.
    if (!dynamic_cast<Transform*>(raw)) SceneManager::Current().RegisterBehaviour(raw);
    if (ActiveInHierarchy()) raw->EngineActivate();
}

void GameObject::ActivationChanged(bool wasActive) {
    // Under an inactive ancestor both states are false, so flipping the flag there runs no
    // callbacks.
    bool now = ActiveInHierarchy();
    if (now == wasActive) return;
    RenderChanges::Note();
    // Index loops: a callback may add components or children.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i].get();
        if (!c->IsAlive()) continue;
        if (now) c->EngineActivate();
        else c->EngineDeactivate();
    }
    const auto& children = _transform->Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        GameObject* child = children[i]->GetGameObject();
        // A child's former state is rebuilt from the parent's: a child switched off itself was
        // inactive before and still is, so its branch stops at the equality test.
        child->ActivationChanged(wasActive && child->_activeSelf);
    }
}

void GameObject::DestroyNow() {
    if (_destroying) return;
    RenderChanges::Note();
    // Taken before _destroying is set, after which ActiveInHierarchy returns false.
    bool wasActive = ActiveInHierarchy();
    _destroying = true;
    // A copy, as each child detaches itself during the loop.
    std::vector<Transform*> children = _transform->Children();
    for (Transform* child : children) child->GetGameObject()->DestroyNow();
    // Backwards, so the transform, attached first at creation, is torn down last.
    for (std::size_t i = _components.size(); i-- > 0;) {
        Component* c = _components[i].get();
        if (!wasActive) c->_enabledCalled = false;
        c->EngineDestroy();
        SceneManager::Current().UnregisterBehaviour(c);
    }
    _transform->Detach();
    MarkDestroyed();
}

std::unique_ptr<Component> GameObject::Release(Component* component) {
    auto it = std::find_if(_components.begin(), _components.end(),
                           [component](const auto& c) { return c.get() == component; });
    if (it == _components.end()) return nullptr;
    std::unique_ptr<Component> released = std::move(*it);
    _components.erase(it);
    return released;
}

}  // namespace Platform
