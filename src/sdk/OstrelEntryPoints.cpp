/*
 * Registers the SDK's start-up functions with the engine's registry, which receives each with its
 * load phase, a display name and a function pointer.
 */
#include "sdk/OstrelEntryPoints.h"

#include "platform/loop/EntryPoints.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/core/tools/misc/LoadTimer.h"

namespace Velmo::Ostrel {

void RegisterEntryPoints() {
    using Core::Internal::Initializer;
    using Platform::EntryPointRegistry;
    using Platform::RuntimeInitializeLoadType;
    using Runtime::Tools::Misc::LoadTimer;
    // The timer's start goes in ahead of the splash step and its stop after the late step, so
    // that, where a phase runs in registration order, the measured time covers all three
    // initializer steps.
    EntryPointRegistry::Register(RuntimeInitializeLoadType::BeforeSplashScreen, "LoadTimer.Start", &LoadTimer::Start);
    EntryPointRegistry::Register(RuntimeInitializeLoadType::BeforeSplashScreen, "Initializer.SplashInitializeSystems",
                                 &Initializer::SplashInitializeSystems);
    EntryPointRegistry::Register(RuntimeInitializeLoadType::BeforeSceneLoad, "Initializer.EarlyInitializeSystems",
                                 &Initializer::EarlyInitializeSystems);
    EntryPointRegistry::Register(RuntimeInitializeLoadType::AfterSceneLoad, "Initializer.LateInitializeSystems",
                                 &Initializer::LateInitializeSystems);
    EntryPointRegistry::Register(RuntimeInitializeLoadType::AfterSceneLoad, "LoadTimer.Stop", &LoadTimer::Stop);
}

}  // namespace Velmo::Ostrel
