/*
 * Names the build's environment for the log and answers the editor question at run time by asking
 * the engine.
 */
#include "kivo/core/environment/KivoEnvironment.h"

#include <fmt/format.h>

#include "kivo/core/logging/KivoAssert.h"
#include "platform/app/Application.h"
#include "platform/app/Debug.h"

namespace Kivo::Core::Environment {

bool KivoEnvironment::IsEditor() { return Platform::Application::IsEditor(); }

void KivoEnvironment::Initialize() {
    Platform::Debug::Log(fmt::format("[KIVO] Environment: {0}", Name(Current())));
    // Current() yields Local, Development, Staging or Production, so this check holds in each of
    // those builds.
    Logging::KivoAssert::IsTrue(Current() != Environment::Undefined, "Environment is not defined.");
}

const char* KivoEnvironment::Name(Environment environment) {
    switch (environment) {
        case Environment::Editor: return "Editor";
        case Environment::Local: return "Local";
        case Environment::Development: return "Development";
        case Environment::Staging: return "Staging";
        case Environment::Production: return "Production";
        case Environment::Undefined: return "Undefined";
    }
    // Reached only by a number cast to the enum from outside 0 to 5, such as 6.
    return "Unknown";
}

}  // namespace Kivo::Core::Environment
