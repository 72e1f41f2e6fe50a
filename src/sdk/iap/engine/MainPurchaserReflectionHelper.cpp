/*
 * Finds the platform's locator once, keeps it, and makes services from the class names it gives.
 * Locator builds and fills it on first use; GetServiceInstance then goes from base class name to
 * full name to Create. A missing locator falls back to the placeholder, while a missing service
 * class throws.
 */
#include "sdk/iap/engine/MainPurchaserReflectionHelper.h"

#include "platform/app/Debug.h"
#include "sdk/core/internal/ReflectionHelper.h"
#include "sdk/core/internal/TypeRegistry.h"

namespace Velmo::Ostrel::IAP::Internal::Engine {

namespace {
using Core::Internal::TypeRegistry;

constexpr std::string_view LocatorPrefix = "Velmo.Ostrel.IAP.Internal.Engine.AssemblyLocator";
constexpr std::string_view ModulePrefix = "Ostrel.IAP.Engine.";

// Empty before the first Locator call and again after ResetForTests.
std::unique_ptr<BaseAssemblyLocator>& Kept() {
    static std::unique_ptr<BaseAssemblyLocator> locator;
    return locator;
}

// For "Android" the class is AssemblyLocatorAndroid in module "Ostrel.IAP.Engine.Android".
std::unique_ptr<BaseAssemblyLocator> MakeLocator() {
    const std::string platform = Core::Internal::ReflectionHelper::PlatformName();
    const std::string name = std::string(LocatorPrefix) + platform;
    std::shared_ptr<const Core::Internal::RegisteredType> type =
        TypeRegistry::Find(TypeRegistry::QualifiedName(name, std::string(ModulePrefix) + platform));
    if (!type) type = TypeRegistry::Find(name);
    if (type && type->CanCreate()) {
        std::unique_ptr<Core::Internal::ReflectedObject> made = type->CreateInstance();
        if (auto* locator = dynamic_cast<BaseAssemblyLocator*>(made.get())) {
            // Ownership is given up only once the cast has worked; an object of another type is
            // destroyed by made, and the placeholder is used.
            made.release();
            return std::unique_ptr<BaseAssemblyLocator>(locator);
        }
    }
    return std::make_unique<AssemblyLocatorPlaceholder>();
}
}  // namespace

const BaseAssemblyLocator& MainPurchaserReflectionHelper::Locator() {
    std::unique_ptr<BaseAssemblyLocator>& locator = Kept();
    if (!locator) {
        locator = MakeLocator();
        // Fills the table before anyone can ask it for a service.
        locator->Init();
    }
    return *locator;
}

std::unique_ptr<Core::Internal::ReflectedObject> MainPurchaserReflectionHelper::Create(const std::string& fullName) {
    const std::shared_ptr<const Core::Internal::RegisteredType> type = TypeRegistry::Find(fullName);
    if (!type || !type->CanCreate())
        throw Platform::InvalidOperationException("The class " + fullName + " is not in this build.");
    Platform::Debug::Log("Instance created: " + type->Name());
    return type->CreateInstance();
}

// Destroys the locator, so references taken earlier from Locator or GetServiceType must not be
// used afterwards.
void MainPurchaserReflectionHelper::ResetForTests() { Kept().reset(); }

}  // namespace Velmo::Ostrel::IAP::Internal::Engine
