/*
 * Turns the name of a base class into an object of the class that serves it on the running
 * platform. CreateServiceObject goes through GetServiceType, which asks the locator for a type
 * name and looks that up in the TypeRegistry. The locator itself is made at the first request:
 * PlatformName gives the name, FindLocator the class and MakeLocator the initialised object, which
 * all threads then share through one atomic pointer.
 */
#include "sdk/core/internal/ReflectionHelper.h"

#include <atomic>
#include <mutex>

#include "platform/app/Application.h"
#include "platform/app/Debug.h"
#include "sdk/core/internal/AssemblyLocatorAndroid.h"
#include "sdk/core/internal/AssemblyLocatorPlaceholder.h"

namespace Velmo::Ostrel::Core::Internal {

namespace {
constexpr std::string_view LocatorPrefix = "Velmo.Ostrel.Core.Internal.AssemblyLocator";

// For "Android" the first lookup is the class AssemblyLocatorAndroid in the module
// "Ostrel.Android", the second the same class name without a module. The result is null only when
// the placeholder is not registered either.
std::shared_ptr<const RegisteredType> FindLocator(const std::string& platform) {
    const std::string name = std::string(LocatorPrefix) + platform;
    if (auto own = TypeRegistry::Find(TypeRegistry::QualifiedName(name, "Ostrel." + platform))) return own;
    if (auto core = TypeRegistry::Find(name)) return core;
    return TypeRegistry::Find(Platform::FullTypeName<AssemblyLocatorPlaceholder>());
}

std::unique_ptr<BaseAssemblyLocator> MakeLocator() {
    std::shared_ptr<const RegisteredType> type = FindLocator(ReflectionHelper::PlatformName());
    if (!type) throw Platform::InvalidOperationException("No service locator is in the build.");
    std::unique_ptr<ReflectedObject> made = type->CreateInstance();
    // Cast before the release: on a wrong class the exception leaves while made still owns the
    // object, which is then freed.
    auto* locator = dynamic_cast<BaseAssemblyLocator*>(made.get());
    if (!locator) throw Platform::InvalidCastException(type->FullName() + " is not a service locator.");
    made.release();
    std::unique_ptr<BaseAssemblyLocator> owned(locator);
    // Init runs before the pointer is published, so no other thread meets a locator that is not
    // initialised. If it throws, the object is freed and the next request starts over.
    owned->Init();
    return owned;
}

// Chosen once for the process, by the platform it runs on; read from any thread.
std::atomic<const BaseAssemblyLocator*> locator{nullptr};
std::mutex locatorCreation;
}  // namespace

std::string ReflectionHelper::PlatformName() {
    // Asked first, so the editor keeps its own name whatever platform the switch below would see.
    if (Platform::Application::IsEditor()) return "Editor";
    switch (Platform::Application::Platform()) {
        case Platform::RuntimePlatform::Android: return "Android";
        case Platform::RuntimePlatform::IPhonePlayer: return "IOS";
        default: return "Placeholder";
    }
}

const BaseAssemblyLocator& ReflectionHelper::AssemblyLocator() {
    if (const BaseAssemblyLocator* made = locator.load(std::memory_order_acquire)) return *made;
    std::lock_guard lock(locatorCreation);
    // Looks again under the lock, since another thread may have made the locator during the wait;
    // without this a second one would replace it and the first would leak.
    if (const BaseAssemblyLocator* made = locator.load(std::memory_order_acquire)) return *made;
    const BaseAssemblyLocator* chosen = MakeLocator().release();
    locator.store(chosen, std::memory_order_release);
    return *chosen;
}

void ReflectionHelper::ResetForTests() {
    std::lock_guard lock(locatorCreation);
    // Deletes the object behind every reference AssemblyLocator has handed out, so none may still
    // be in use.
    delete locator.exchange(nullptr, std::memory_order_acq_rel);
}

std::shared_ptr<const RegisteredType> ReflectionHelper::GetServiceType(std::string_view baseType) {
    const std::string& typeName = AssemblyLocator().GetServiceType(baseType);
    std::shared_ptr<const RegisteredType> type = TypeRegistry::Find(typeName);
    if (!type) throw Platform::InvalidOperationException("The service class " + typeName + " is not in this build.");
    return type;
}

std::unique_ptr<ReflectedObject> ReflectionHelper::CreateServiceObject(std::string_view baseType) {
    std::shared_ptr<const RegisteredType> type = GetServiceType(baseType);
    Platform::Debug::Log("Instance created: " + type->Name());
    return type->CreateInstance();
}

}  // namespace Velmo::Ostrel::Core::Internal
