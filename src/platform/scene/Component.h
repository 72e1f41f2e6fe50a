#pragma once
// A component of a scene object, with the engine's lifecycle callbacks:
//   Awake        when added to an active object, or when its object first becomes active
//   OnEnable     after Awake, and whenever it becomes enabled on an active object
//   Start        once, before its first Update (in the Update phase's first engine step)
//   Update / LateUpdate / FixedUpdate   each frame while active and enabled
//   OnDisable    when disabled or its object deactivated, and before OnDestroy
//   OnDestroy    when destroyed (only if Awake ran)
//   OnApplicationFocus / OnApplicationPause / OnApplicationQuit   while active and enabled

#include "platform/object/Object.h"

namespace Platform {

class GameObject;
class Transform;
class SceneManager;

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* GetGameObject() const { return _gameObject; }
    Transform* GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class SceneManager;

    // Engine side of the lifecycle.
    void EngineActivate();    // the object became active in the hierarchy
    void EngineDeactivate();  // the object stopped being active in the hierarchy
    void EngineDestroy();

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not
    bool _started = false;
    bool _destroying = false;
};

}  // namespace Platform
