#pragma once
// Load-time entry points: each layer hands in its functions with the phase they belong to, and the
// engine runs them at start-up. Within one phase no order is promised (registration order here).

#include <string>
#include <vector>

namespace Platform {

// The engine's load phases, in the order they run.
enum class RuntimeInitializeLoadType {
    AfterSceneLoad = 0,
    BeforeSceneLoad = 1,
    AfterAssembliesLoaded = 2,
    BeforeSplashScreen = 3,
};

struct EntryPoint {
    RuntimeInitializeLoadType phase;
    std::string name;
    void (*function)();
};

class EntryPointRegistry {
public:
    static void Register(RuntimeInitializeLoadType phase, std::string name, void (*function)());
    static std::vector<EntryPoint> InPhase(RuntimeInitializeLoadType phase);
    static void Clear();
};

}  // namespace Platform
