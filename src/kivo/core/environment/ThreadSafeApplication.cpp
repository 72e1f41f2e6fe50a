/*
 * Copies engine facts into static fields that other threads can read: the folder under a mutex,
 * the state through an atomic. BeforeSceneLoad fills the first, while Initialize and the quit
 * event drive the second.
 */
#include "kivo/core/environment/ThreadSafeApplication.h"

#include "platform/app/Application.h"
#include "platform/app/Debug.h"

namespace Kivo::Core::Environment {

// Returns a copy made under the lock, so a later write cannot change the caller's text.
std::string ThreadSafeApplication::PersistentDataPath() {
    std::lock_guard lock(_pathMutex);
    return _persistentDataPath;
}

void ThreadSafeApplication::BeforeSceneLoad() {
    // The engine is asked before locking, so readers wait only for the move.
    std::string path = Platform::Application::PersistentDataPath();
    std::lock_guard lock(_pathMutex);
    _persistentDataPath = std::move(path);
}

void ThreadSafeApplication::Initialize() {
    Platform::Debug::Log("DevThreadSafeApplication.Initialize.");
    SetState(ApplicationState::Playing);
    // Once only, however often the entry point runs in this process.
    Platform::Application::Quitting.Remove(&ThreadSafeApplication::OnQuitting);
    Platform::Application::Quitting.Add(&ThreadSafeApplication::OnQuitting);
}

void ThreadSafeApplication::OnQuitting() { SetState(ApplicationState::Quitting); }

void ThreadSafeApplication::ResetForTests() {
    {
        std::lock_guard lock(_pathMutex);
        _persistentDataPath.clear();
    }
    _state.store(ApplicationState::Editor, std::memory_order_release);
}

}  // namespace Kivo::Core::Environment
