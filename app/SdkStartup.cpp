/*
 * Starts the SDK's start-up routine, with one loading-bar value shared by its two callbacks.
 */
#include "SdkStartup.h"

#include <fmt/format.h>

#include <memory>

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/tools/routinerunner/RoutineRunner.h"
#include "kivo/systems/ostrel/OstrelInitializer.h"

namespace Spyglade {

void SdkStartup::Start() {
    // Static, so that the initializer outlives this call.
    static Kivo::Systems::Ostrel::OstrelInitializer initializer;
    // Both callbacks hold this pointer; with no progress reported, the log line shows 0.00.
    auto bar = std::make_shared<float>(0.0f);
    Kivo::Core::Tools::RoutineRunner::RoutineRunner::Run(initializer.InitializeOstrel(
        MinimumSplashSeconds,
        [bar] {
            Kivo::Core::Logging::KivoLogger::Info(
                fmt::format("SDK start-up completed, loading bar at {0:.2f}", *bar));
        },
        [bar](float progress) { *bar = progress; }));
}

}  // namespace Spyglade
