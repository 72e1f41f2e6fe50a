#pragma once
// A component of a scene object, with the engine's lifecycle callbacks:
//   Awake        when added to an active object, or when its object first becomes active
//   OnEnable     after Awake, and whenever it becomes enabled on an active object
//   Start        once, before its first Update (in the Update phase's first engine step)
//   Update / LateUpdate / FixedUpdate   each frame while active and enabled
//   OnDisable    when disabled or its object deactivated, and before OnDestroy
//   OnDestroy    when destroyed (only if Awake ran)
//   OnApplicationFocus / OnApplicationPause / OnApplicationQuit   while active and enabled
//   OnRectTransformDimensionsChange   on a root canvas's object, while active and enabled, when
//                the canvas lays its rectangle out to a new size (the screen turned or resized)
//
// A component also hosts frame-stepped routines (task/Routine.h): they stop when it is destroyed
// or its object deactivated, not when it is only disabled. Its destruction token is cancelled
// when it is destroyed, before OnDestroy.

#include <memory>
#include <vector>

#include "platform/object/Object.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Routine.h"
#include "platform/task/RoutineHandle.h"

namespace Platform {

namespace Detail {
class RoutineRun;
}

class GameObject;
class Transform;
class SceneManager;

class CancellationTokenSource;

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* GetGameObject() const { return _gameObject; }
    Transform* GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Runs the routine at once up to its first yield and then steps it on this component. On an
    // object that is not active (or a component being destroyed) it logs an error, runs nothing
    // and returns an empty handle. An empty routine throws ArgumentException; off the main thread
    // it throws InvalidOperationException.
    RoutineHandle StartRoutine(Routine routine);
    // Stops the named routine if it runs on this component; anything else does nothing.
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Cancelled when this component is destroyed; already cancelled once it has been.
    CancellationToken GetCancellationTokenOnDestroy();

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
    virtual void OnRectTransformDimensionsChange() {}
    // Its object's parent, or an ancestor's, changed; a child was added to or taken from its object.
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Detail::RoutineRun;

    // A routine of this component ended by itself.
    void ForgetRoutine(const Detail::RoutineRun* run);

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
    std::vector<std::shared_ptr<Detail::RoutineRun>> _routines;
    // Made on first request.
    std::unique_ptr<CancellationTokenSource> _destroyCancellation;
};

}  // namespace Platform
