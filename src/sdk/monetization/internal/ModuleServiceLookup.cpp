/*
 * Turns type names into objects through the type registry. The two entry points treat a missing
 * class differently: a locator search returns null, so a module may be absent, while creating a
 * service throws.
 */
#include "sdk/monetization/internal/ModuleServiceLookup.h"

#include "platform/app/Debug.h"
#include "sdk/core/internal/ReflectionHelper.h"
#include "sdk/core/internal/TypeRegistry.h"

namespace Velmo::Ostrel::Monetization::Internal {

using Core::Internal::TypeRegistry;

std::unique_ptr<Platform::ReflectedObject> ModuleServiceLookup::FindLocatorObject(std::string_view typePrefix,
                                                                                  std::string_view modulePrefix) {
    const std::string platform = Core::Internal::ReflectionHelper::PlatformName();
    const std::string name = std::string(typePrefix) + platform;
    // The qualified name goes first, so a module's own locator wins over one registered under the
    // bare name. With prefixes "Foo" and "Bar" on Android, it looks for FooAndroid in BarAndroid,
    // then for FooAndroid alone.
    std::shared_ptr<const Core::Internal::RegisteredType> type =
        TypeRegistry::Find(TypeRegistry::QualifiedName(name, std::string(modulePrefix) + platform));
    if (!type) type = TypeRegistry::Find(name);
    if (!type || !type->CanCreate()) return nullptr;
    return type->CreateInstance();
}

std::unique_ptr<Platform::ReflectedObject> ModuleServiceLookup::CreateObject(const std::string& fullName) {
    const std::shared_ptr<const Core::Internal::RegisteredType> type = TypeRegistry::Find(fullName);
    if (!type || !type->CanCreate())
        throw Platform::InvalidOperationException("The class " + fullName + " is not in this build.");
    // Written before the constructor runs, so the line appears even when construction throws.
    Platform::Debug::Log("Instance created: " + type->Name());
    return type->CreateInstance();
}

}  // namespace Velmo::Ostrel::Monetization::Internal
