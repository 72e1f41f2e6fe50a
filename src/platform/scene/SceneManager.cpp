#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <exception>

#include "platform/app/Debug.h"
#include "platform/app/Engine.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace Platform {

namespace {
// The engine logs an exception of a per-object callback and goes on with the next object.
template <typename Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
}
}  // namespace

SceneManager::SceneManager()
    : _buildScenes{"Main"}, _active(std::make_unique<Scene>("Main")), _persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {
    _active->_buildIndex = 0;  // the first scene, until LoadFirstScene names it
}

SceneManager::~SceneManager() { DestroyAll(); }

SceneManager& SceneManager::Current() { return Engine::Instance().Scenes(); }

// Destroys the scene's roots, and those their callbacks make meanwhile (they land in the active
// scene): an object left alive in a scene that goes would be freed without its OnDisable, still
// listed where its components registered. Whether any root was destroyed.
bool SceneManager::DestroyRoots(Scene& scene) {
    bool destroyed = false;
    for (std::vector<GameObject*> roots = scene.RootGameObjects(); !roots.empty(); roots = scene.RootGameObjects()) {
        for (GameObject* root : roots) root->DestroyNow();
        destroyed = true;
    }
    return destroyed;
}

void SceneManager::LoadScene(const std::string& name) {
    DestroyRoots(*_active);
    SceneUnloaded.Invoke(*_active);
    _hasRemoved = true;
    // The old scene's memory goes at the end of the frame: the caller may be one of its objects.
    _unloadedScenes.push_back(std::move(_active));
    _active = std::make_unique<Scene>(name);
    _active->_buildIndex = BuildIndexOf(name);
    SceneLoaded.Invoke(*_active);
}

void SceneManager::LoadFirstScene(const std::string& name) {
    _active->_name = name;
    _buildScenes.assign({name});
    _active->_buildIndex = 0;
    SceneLoaded.Invoke(*_active);
}

void SceneManager::SetBuildScenes(std::vector<std::string> names) {
    _buildScenes = std::move(names);
    _active->_buildIndex = BuildIndexOf(_active->_name);
}

int SceneManager::BuildIndexOf(const std::string& name) {
    auto found = std::find(_buildScenes.begin(), _buildScenes.end(), name);
    if (found != _buildScenes.end()) return static_cast<int>(found - _buildScenes.begin());
    _buildScenes.push_back(name);
    return static_cast<int>(_buildScenes.size()) - 1;
}

template <typename Call>
void SceneManager::ForEachBehaviour(Call call) {
    // Components added during the pass wait for the next one.
    std::size_t count = _behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _behaviours[i];
        if (c && c->IsActiveAndEnabled()) Guarded([&] { call(c); });
    }
}

void SceneManager::RunStart() {
    ForEachBehaviour([](Component* c) {
        if (c->_started) return;
        c->_started = true;
        c->Start();
    });
}

void SceneManager::RunUpdate() {
    ForEachBehaviour([](Component* c) {
        if (c->_started) c->Update();
    });
}

void SceneManager::RunLateUpdate() {
    ForEachBehaviour([](Component* c) {
        if (c->_started) c->LateUpdate();
    });
}

void SceneManager::RunFixedUpdate() {
    ForEachBehaviour([](Component* c) {
        if (c->_started) c->FixedUpdate();
    });
}

void SceneManager::SendApplicationFocus(bool hasFocus) {
    ForEachBehaviour([hasFocus](Component* c) { c->OnApplicationFocus(hasFocus); });
}

void SceneManager::SendApplicationPause(bool paused) {
    ForEachBehaviour([paused](Component* c) { c->OnApplicationPause(paused); });
}

void SceneManager::SendApplicationQuit() {
    ForEachBehaviour([](Component* c) { c->OnApplicationQuit(); });
}

void SceneManager::SendRectTransformDimensionsChange(GameObject& object) {
    // A component added or destroyed by a listener does not upset the pass.
    std::vector<Ref<Component>> components;
    for (const auto& component : object.Components()) components.emplace_back(component.get());
    for (const Ref<Component>& component : components) {
        Component* c = component.GetOrNull();
        if (c && c->IsActiveAndEnabled()) Guarded([c] { c->OnRectTransformDimensionsChange(); });
    }
}

namespace {

// Calls the hook on each active and enabled component of the object, guarded. By index, the
// count read again each step, so a hook that adds or removes components ends the pass safely (and
// a reparenting, which may happen every frame, allocates nothing).
template <typename Hook>
void SendToComponents(GameObject& object, Hook hook) {
    const auto& components = object.Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c && c->IsAlive() && c->IsActiveAndEnabled()) Guarded([&] { hook(*c); });
    }
}

}  // namespace

void SceneManager::SendParentChangedBelow(GameObject& object) {
    SendToComponents(object, [](Component& c) { c.OnTransformParentChanged(); });
    Transform* transform = object.GetTransform();
    for (int i = 0; transform && i < transform->ChildCount(); ++i)
        SendParentChangedBelow(*transform->GetChild(i)->GetGameObject());
}

void SceneManager::SendTransformParentChanged(GameObject& object, GameObject* formerParent, GameObject* newParent) {
    Ref<GameObject> former(formerParent), next(newParent);
    SendParentChangedBelow(object);
    if (GameObject* o = former.GetOrNull()) SendToComponents(*o, [](Component& c) { c.OnTransformChildrenChanged(); });
    if (GameObject* n = next.GetOrNull()) SendToComponents(*n, [](Component& c) { c.OnTransformChildrenChanged(); });
}

void SceneManager::RegisterBehaviour(Component* component) { _behaviours.push_back(component); }

void SceneManager::UnregisterBehaviour(Component* component) {
    auto it = std::find(_behaviours.begin(), _behaviours.end(), component);
    if (it != _behaviours.end()) *it = nullptr;
    _hasRemoved = true;
}

void SceneManager::ScheduleDestroy(Object* object) { _deferred.emplace_back(object); }

void SceneManager::FlushDeferredDestroys() {
    // Destroying may schedule more; an index loop takes those too.
    for (std::size_t i = 0; i < _deferred.size(); ++i) {
        Object* object = _deferred[i].GetOrNull();
        if (object) DestroyImmediate(object);
    }
    _deferred.clear();
    if (!_hasRemoved) return;
    _hasRemoved = false;
    std::erase(_behaviours, nullptr);
    for (Scene* scene : {_active.get(), _persistent.get()}) {
        for (auto& object : scene->_objects)
            std::erase_if(object->_components, [](const auto& c) { return !c->IsAlive(); });
        std::erase_if(scene->_objects, [](const auto& o) { return !o->IsAlive(); });
    }
    _unloadedScenes.clear();
}

void SceneManager::DestroyAll() {
    // Until neither scene has any left: the persistent scene's callbacks make objects in the other.
    for (bool more = true; more;) {
        const bool persistent = DestroyRoots(*_persistent);
        more = DestroyRoots(*_active) || persistent;
    }
    _hasRemoved = true;
    FlushDeferredDestroys();
}

void Destroy(Object* object) {
    if (!Object::IsValid(object)) return;
    SceneManager::Current().ScheduleDestroy(object);
}

void DestroyImmediate(Object* object) {
    if (!Object::IsValid(object)) return;
    SceneManager::Current().DestroyObjectNow(object);
}

void SceneManager::DestroyObjectNow(Object* object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        gameObject->DestroyNow();
    } else if (auto* transform = dynamic_cast<Transform*>(object)) {
        (void)transform;
        Debug::LogError("Destroying the transform component is not allowed; destroy its object instead.");
        return;
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        component->EngineDestroy();
        UnregisterBehaviour(component);
    } else {
        object->MarkDestroyed();
    }
    // Memory is freed at the end of the frame, so code up the stack may still return safely.
}

void DontDestroyOnLoad(GameObject* object) {
    if (!Object::IsValid(object)) return;
    SceneManager::Current().MoveToPersistentScene(object);
}

void SceneManager::MoveToPersistentScene(GameObject* object) {
    MoveHierarchyToScene(object->GetTransform()->Root()->GetGameObject(), PersistentScene());
}

void SceneManager::MoveHierarchyToScene(GameObject* object, Scene& scene) {
    std::vector<GameObject*> hierarchy{object};
    for (std::size_t i = 0; i < hierarchy.size(); ++i)
        for (Transform* child : hierarchy[i]->GetTransform()->Children()) hierarchy.push_back(child->GetGameObject());
    for (GameObject* o : hierarchy) {
        Scene* from = o->GetScene();
        if (from == &scene) continue;
        std::unique_ptr<GameObject> owned = from ? from->Release(o) : nullptr;
        if (owned) scene.Adopt(std::move(owned));
    }
}

}  // namespace Platform
