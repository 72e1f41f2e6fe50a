/*
 * Gathers the framework's process-wide wiring: one function registers load-time work with the
 * engine, the other calls the reset of each static holder it names. Neither keeps state of its
 * own, so a new static holder that must not leak from one test into the next needs its own line in
 * the reset.
 */
#include "framework/core/TamberEntryPoints.h"

#include "framework/core/admin/AdminMethodRegistry.h"
#include "framework/core/admin/AdminValueRegistry.h"
#include "framework/core/admin/PinnedAdminValues.h"
#include "framework/core/admin/TamberAdminLateRegistry.h"
#include "framework/core/admin/TamberAdminTemplates.h"
#include "framework/core/Initializer.h"
#include "framework/core/animation/KivoTweenPackages.h"
#include "framework/core/animation/TweenWrapper.h"
#include "framework/core/ostrel/BottomArea.h"
#include "framework/core/ostrel/Log.h"
#include "framework/core/ostrel/NativeData.h"
#include "framework/core/ostrel/SuperUser.h"
#include "framework/core/servicelocator/Context.h"
#include "framework/core/servicelocator/EventBus.h"
#include "framework/core/servicelocator/RootContextCreator.h"
#include "framework/core/servicelocator/SceneContextCreator.h"
#include "framework/core/servicelocator/TypeInfoExtensions.h"
#include "framework/core/wrappedostrel/gamedata/Analytics.h"
#include "platform/loop/EntryPoints.h"

namespace Velmo::Tamber {

void RegisterEntryPoints() {
    Animation::KivoTweenPackages::Register();
    // Only the function's address is handed over here; LoadContexts runs when the engine reaches
    // this stage, so the registration has to be made before then.
    Platform::EntryPointRegistry::Register(Platform::RuntimeInitializeLoadType::BeforeSceneLoad,
                                           "RootContextCreator.LoadContexts",
                                           &ServiceLocator::RootContextCreator::LoadContexts);
    Admin::TamberAdminTemplates::RegisterMissing();
}

void ResetForTests() {
    ServiceLocator::RootContextCreator::ResetForTests();
    ServiceLocator::SceneContextCreator::ResetForTests();
    ServiceLocator::Context::ResetForTests();
    // The registries are emptied whatever the admin mode, unlike RemoveByContext, which does
    // nothing while the mode is off. An entry whose context is destroyed before this point reads
    // as none through AdminOwner.
    Admin::AdminValueRegistry::ResetForTests();
    Admin::AdminMethodRegistry::ResetForTests();
    Admin::TamberAdminLateRegistry::ResetForTests();
    Admin::PinnedAdminValues::ResetForTests();
    ServiceLocator::EventBus::ResetForTests();
    ServiceLocator::TypeInfoExtensions::ResetForTests();
    Initializer::ResetForTests();
    Ostrel::Log::ResetForTests();
    ::Tamber::Runtime::WrappedOstrel::GameData::Analytics::ResetForTests();
    Ostrel::SuperUser::ResetForTests();
    Ostrel::BottomArea::ResetForTests();
    Ostrel::NativeData::ResetForTests();
    Animation::TweenWrapper::ResetPackagesForTests();
}

}  // namespace Velmo::Tamber
