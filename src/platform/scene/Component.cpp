/*
 * Drives a component's lifecycle callbacks from flags and hosts its routines. SetEnabled and the
 * Engine methods share _enabledCalled, which pairs each OnEnable with one OnDisable. Destruction
 * runs through deactivation, so OnDisable and the stopping of routines come before token
 * cancellation and OnDestroy.
 */
#include "platform/scene/Component.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/app/Debug.h"
#include "platform/app/Engine.h"
#include "platform/object/Exceptions.h"
#include "platform/render/RenderChanges.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/RoutineRun.h"

namespace Platform {

Component::Component() = default;
// Runs hold this component as a raw host pointer, so they are stopped before it goes.
Component::~Component() { StopAllRoutines(); }

Transform* Component::GetTransform() const { return _gameObject ? _gameObject->GetTransform() : nullptr; }

bool Component::IsActiveAndEnabled() const {
    return _enabled && _gameObject && _gameObject->ActiveInHierarchy() && IsAlive();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    RenderChanges::Note();
    // On an inactive object only the flag changes; EngineActivate calls OnEnable later if it is
    // still set.
    if (!_gameObject || !_gameObject->ActiveInHierarchy() || _destroying) return;
    if (enabled && !_enabledCalled) {
        _enabledCalled = true;
        OnEnable();
    } else if (!enabled && _enabledCalled) {
        _enabledCalled = false;
        OnDisable();
    }
}

void Component::EngineActivate() {
    if (_destroying) return;
    if (!_awoken) {
        _awoken = true;
        Awake();
    }
    // Checked after Awake, which may itself have disabled or destroyed the component.
    if (_enabled && !_enabledCalled && IsAlive()) {
        _enabledCalled = true;
        OnEnable();
    }
}

void Component::EngineDeactivate() {
    if (_enabledCalled) {
        // Cleared before the callback, so a nested call from OnDisable does not run it again.
        _enabledCalled = false;
        OnDisable();
    }
    StopAllRoutines();
}

void Component::EngineDestroy() {
    if (_destroying) return;
    RenderChanges::Note();
    // Set before any callback runs, so OnDisable and OnDestroy can neither re-enable the component
    // nor start routines, and a nested destroy returns at once.
    _destroying = true;
    EngineDeactivate();
    if (_destroyCancellation) _destroyCancellation->Cancel();
    if (_awoken) OnDestroy();
    MarkDestroyed();
}

CancellationToken Component::GetCancellationTokenOnDestroy() {
    if (!_destroyCancellation) {
        _destroyCancellation = std::make_unique<CancellationTokenSource>();
        // A token first requested after destruction began must start out cancelled, since
        // EngineDestroy had no source to cancel.
        if (_destroying || !IsAlive()) _destroyCancellation->Cancel();
    }
    return _destroyCancellation->Token();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!Engine::Instance().IsMainThread())
        throw InvalidOperationException("Routines start on the main thread.");
    if (_destroying || !IsAlive()) {
        Debug::LogError(fmt::format("Routine couldn't be started because the component '{0}' is destroyed.", Name()));
        return {};
    }
    if (!_gameObject || !_gameObject->ActiveInHierarchy()) {
        Debug::LogError(fmt::format("Routine couldn't be started because the game object '{0}' is inactive.",
                                    _gameObject ? _gameObject->Name() : Name()));
        return {};
    }
    auto run = std::make_shared<Detail::RoutineRun>(this, std::move(routine));
    // Listed before Start, so a routine that ends during its first step can already be found and
    // removed by ForgetRoutine. The local pointer keeps the run alive meanwhile.
    _routines.push_back(run);
    run->Start();
    return RoutineHandle(run);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    std::shared_ptr<Detail::RoutineRun> run = handle._run.lock();
    if (!run || run->Host() != this) return;
    std::erase(_routines, run);
    run->Stop();
}

void Component::StopAllRoutines() {
    // The list is moved out first, so changes to _routines while runs are stopping cannot disturb
    // this loop.
    std::vector<std::shared_ptr<Detail::RoutineRun>> runs = std::move(_routines);
    _routines.clear();
    for (const auto& run : runs) run->Stop();
}

void Component::ForgetRoutine(const Detail::RoutineRun* run) {
    std::erase_if(_routines, [run](const auto& held) { return held.get() == run; });
}

}  // namespace Platform
