#pragma once
// Facts of the application that worker threads may read without asking the engine: the
// persistent-data folder and the application state. Both are written on the main thread only.

#include <atomic>
#include <mutex>
#include <string>

namespace Kivo::Core::Environment {

class ThreadSafeApplication {
public:
    enum class ApplicationState : int { Editor = 0, Playing = 1, Quitting = 2 };

    // Empty until BeforeSceneLoad has run.
    static std::string PersistentDataPath();
    static ApplicationState State() { return _state.load(std::memory_order_acquire); }
    static void SetState(ApplicationState state) { _state.store(state, std::memory_order_release); }

    // Load-time entry point, right after the assemblies load: keeps the persistent-data folder.
    static void BeforeSceneLoad();
    // Load-time entry point, before the first scene: Playing, and Quitting once the app quits.
    static void Initialize();
    static void OnQuitting();

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();
private:
    static inline std::mutex _pathMutex;
    static inline std::string _persistentDataPath;
    static inline std::atomic<ApplicationState> _state{ApplicationState::Editor};
};

}  // namespace Kivo::Core::Environment
