/*
 * Hands the engine layer's start-up functions to the platform and puts its static state back
 * between tests. RegisterEntryPoints passes ten function addresses to the registry, each with a
 * load phase and a label, and calls none of them itself. ResetForTests works through a longer list
 * that also reaches classes with no entry point here, such as the assertion and view controller
 * ones. Both lists are kept by hand, so a class with a new start-up step or new static state has
 * to be added to the list it needs.
 */
#include "kivo/KivoEntryPoints.h"

#include "kivo/core/development/Reporting.h"
#include "kivo/core/devpanel/DevPanelAdmin.h"
#include "kivo/core/environment/GitHandler.h"
#include "kivo/core/environment/KivoEnvironment.h"
#include "kivo/core/environment/SessionIdAdmin.h"
#include "kivo/core/environment/ThreadSafeApplication.h"
#include "kivo/core/logging/KivoAssert.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/logging/LogFileHandler.h"
#include "kivo/core/logging/LogListener.h"
#include "kivo/core/tools/AdaptiveResolution.h"
#include "kivo/core/tools/ApplicationFocusChangeHandler.h"
#include "kivo/core/tools/EngineUpdateHandler.h"
#include "kivo/core/tools/OrientationChangeHandler.h"
#include "kivo/core/tools/PhysicalDistanceCalculator.h"
#include "kivo/core/tools/StreamingAssetsHelper.h"
#include "kivo/core/tools/ThreadSafeEngineTime.h"
#include "kivo/core/tools/routinerunner/RoutineRunner.h"
#include "kivo/core/tools/persistentdata/PersistentDataAdmin.h"
#include "kivo/core/tools/persistentdata/storage/PersistentStorageAdmin.h"
#include "kivo/systems/devfloatingtoast/ToastAdmin.h"
#include "kivo/systems/inputsystem/InputAdmin.h"
#include "kivo/systems/inputsystem/InputLayer.h"
#include "kivo/systems/localization/LocalizationAdmin.h"
#include "kivo/systems/ostrel/OstrelInitializer.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerAdmin.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/loop/EntryPoints.h"

namespace Kivo {

// Three functions go to BeforeSceneLoad, six to AfterSceneLoad and one to AfterAssembliesLoaded.
// They are given without an object, so an entry point has to be a static function that finds its
// own state.
void RegisterEntryPoints() {
    using Platform::EntryPointRegistry;
    using Platform::RuntimeInitializeLoadType;
    // The label is plain text beside the address: the compiler does not tie the two together, so
    // renaming a class or function means changing its label by hand.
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
    // The label ends in BeforeSceneLoad because that is the function's name, but the phase passed
    // is AfterAssembliesLoaded. The same class has a second entry, Initialize, under
    // BeforeSceneLoad, so go by the first argument to learn when a step is due.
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

// The calls run one after another with no catch between them, so an exception from one would leave
// the classes after it with the state of the previous test.
void ResetForTests() {
    Core::Development::Reporting::ResetForTests();
    Core::DevPanel::DevPanelAdmin::ResetForTests();
    // Three classes use another name for this step: ClearCache here, ResetCache for the distance
    // calculator and ClearRegistered for the view controller template. A search for ResetForTests
    // alone does not find them.
    Core::Environment::GitHandler::ClearCache();
    Core::Environment::SessionIdAdmin::ResetForTests();
    Core::Environment::ThreadSafeApplication::ResetForTests();
    Core::Logging::KivoAssert::ResetForTests();
    Core::Logging::KivoLogger::ResetForTests();
    Core::Logging::LogListener::ResetForTests();
    Core::Tools::AdaptiveResolution::ResetForTests();
    Core::Tools::ApplicationFocusChangeHandler::ResetForTests();
    Core::Tools::EngineUpdateHandler::ResetForTests();
    Core::Tools::OrientationChangeHandler::ResetForTests();
    Core::Tools::PhysicalDistanceCalculator::ResetCache();
    Core::Tools::RoutineRunner::RoutineRunner::ResetForTests();
    Core::Tools::StreamingAssetsHelper::ResetForTests();
    Core::Tools::ThreadSafeEngineTime::ResetForTests();
    Core::Tools::PersistentData::PersistentDataAdmin::ResetForTests();
    Core::Tools::PersistentData::Storage::PersistentStorageAdmin::ResetForTests();
    Systems::DevFloatingToast::ToastAdmin::ResetForTests();
    Systems::InputSystem::InputAdmin::ResetForTests();
    Systems::InputSystem::InputLayer::ResetForTests();
    Systems::Localization::LocalizationAdmin::ResetForTests();
    Systems::TweenSystem::Main::TweenAdmin::ResetForTests();
    Systems::UISystem::UIAdmin::ResetForTests();
    Systems::UISystem::ViewControllerAdmin::ResetForTests();
    Systems::UISystem::ViewControllerTemplate::ClearRegistered();
    // Resets for further classes belong above the log file handler's, which has to stay at the
    // end.
    Systems::Ostrel::OstrelInitializer::ResetForTests();
    // Last: a line logged after it would make the next handler before the next engine runs.
    Core::Logging::LogFileHandler::ResetForTests();
}

}  // namespace Kivo
