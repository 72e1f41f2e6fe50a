/*
 * Starts routines on one shared scene component, which Host creates on demand and keeps in a
 * static reference.
 */
#include "kivo/core/tools/routinerunner/RoutineRunner.h"

#include "platform/app/Engine.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace Kivo::Core::Tools::RoutineRunner {

Platform::RoutineHandle RoutineRunner::Run(Platform::Routine routine) {
    // Checked before the host is made: scene objects belong to the main thread too.
    if (!Platform::Engine::Instance().IsMainThread())
        throw Platform::InvalidOperationException("Routines start on the main thread.");
    return Host().StartRoutine(std::move(routine));
}

RoutineRunnerSceneHelper& RoutineRunner::Host() {
    // Also true once the component has been destroyed, so the next call builds a new host.
    if (!_instance) {
        Platform::GameObject* object = Platform::GameObject::Create("RoutineRunnerSceneHelper");
        _instance = object->AddComponent<RoutineRunnerSceneHelper>();
        // Keeps the host, and the routines on it, through scene loads.
        Platform::DontDestroyOnLoad(object);
    }
    return *_instance;
}

// Drops only the reference; the scene object is not destroyed here.
void RoutineRunner::ResetForTests() { _instance = {}; }

}  // namespace Kivo::Core::Tools::RoutineRunner
