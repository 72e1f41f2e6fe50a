#include "kivo/KivoEntryPoints.h"

#include "kivo/core/environment/KivoEnvironment.h"
#include "kivo/core/environment/ThreadSafeApplication.h"
#include "kivo/core/logging/LogListener.h"
#include "kivo/core/tools/ApplicationFocusChangeHandler.h"
#include "kivo/core/tools/EngineUpdateHandler.h"
#include "kivo/core/tools/ThreadSafeEngineTime.h"
#include "kivo/core/tools/persistentdata/storage/PersistentStorageAdmin.h"
#include "kivo/systems/inputsystem/InputLayer.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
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
    EntryPointRegistry::Register(RuntimeInitializeLoadType::AfterSceneLoad, "PersistentStorageAdmin.Initialize",
                                 &Core::Tools::PersistentData::Storage::PersistentStorageAdmin::Initialize);
    EntryPointRegistry::Register(RuntimeInitializeLoadType::AfterAssembliesLoaded,
                                 "ThreadSafeApplication.BeforeSceneLoad",
                                 &Core::Environment::ThreadSafeApplication::BeforeSceneLoad);
    EntryPointRegistry::Register(RuntimeInitializeLoadType::BeforeSceneLoad, "ThreadSafeApplication.Initialize",
                                 &Core::Environment::ThreadSafeApplication::Initialize);
    EntryPointRegistry::Register(RuntimeInitializeLoadType::AfterSceneLoad, "KivoEnvironment.Initialize",
                                 &Core::Environment::KivoEnvironment::Initialize);
    EntryPointRegistry::Register(RuntimeInitializeLoadType::AfterSceneLoad, "TweenAdmin.Initialize",
                                 &Systems::TweenSystem::Main::TweenAdmin::Initialize);
    EntryPointRegistry::Register(RuntimeInitializeLoadType::AfterSceneLoad, "InputLayer.Initialize",
                                 &Systems::InputSystem::InputLayer::Initialize);
}

}  // namespace Kivo
