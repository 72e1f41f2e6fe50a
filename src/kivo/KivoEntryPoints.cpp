#include "kivo/KivoEntryPoints.h"

#include "kivo/core/logging/LogListener.h"
#include "kivo/core/tools/ApplicationFocusChangeHandler.h"
#include "kivo/core/tools/EngineUpdateHandler.h"
#include "kivo/core/tools/ThreadSafeEngineTime.h"
#include "platform/loop/EntryPoints.h"

namespace Kivo {

void RegisterEntryPoints() {
    using Platform::EntryPointRegistry;
    using Platform::RuntimeInitializeLoadType;
    EntryPointRegistry::Register(RuntimeInitializeLoadType::BeforeSceneLoad, "LogListener.Initialize",
                                 &Core::Logging::LogListener::Initialize);
    EntryPointRegistry::Register(RuntimeInitializeLoadType::BeforeSceneLoad, "EngineUpdateHandler.Initialize",
                                 &Core::Tools::EngineUpdateHandler::Initialize);
    EntryPointRegistry::Register(RuntimeInitializeLoadType::AfterSceneLoad, "ApplicationFocusChangeHandler.Initialize",
                                 &Core::Tools::ApplicationFocusChangeHandler::Initialize);
    EntryPointRegistry::Register(RuntimeInitializeLoadType::AfterSceneLoad, "ThreadSafeEngineTime.Initialize",
                                 &Core::Tools::ThreadSafeEngineTime::Initialize);
}

}  // namespace Kivo
