#pragma once
// Resolves the SDK's services to their classes. The locator is chosen once per process by the
// platform's name ("Android" on the simulated Android device, "IOS" on an iPhone, "Placeholder"
// elsewhere): "Velmo.Ostrel.Core.Internal.AssemblyLocator" + the name, looked up first in the
// platform's module "Ostrel." + the name, then in the core module; a platform with neither (the
// iPhone) takes the placeholder locator.
//
// The facade pattern of every platform service: the facade keeps one instance of its base class,
// made on first use with GetServiceInstance and kept for the process. The vendor-adapter pattern:
// CreateVendorAdapter makes the adapter when both the vendor's SDK type and the adapter class are
// in the build, else the placeholder, and keeps it only when it derives from the facade's base.

#include <memory>
#include <string>
#include <string_view>

#include "platform/object/Exceptions.h"
#include "platform/object/TypeName.h"
#include "sdk/core/internal/BaseAssemblyLocator.h"
#include "sdk/core/internal/RegisteredType.h"
#include "sdk/core/internal/TypeRegistry.h"

namespace Velmo::Ostrel::Core::Internal {

class ReflectionHelper {
public:
    ReflectionHelper() = delete;

    static std::string PlatformName();
    static const BaseAssemblyLocator& AssemblyLocator();
    // The locator chosen anew at its next use (tests run many in one process, on several
    // platforms).
    static void ResetForTests();

    // The class the locator gives for the base class (by its simple name). Throws
    // KeyNotFoundException for a base class without a slot and InvalidOperationException when the
    // slot's class is not in the build.
    static std::shared_ptr<const RegisteredType> GetServiceType(std::string_view baseType);
    template <typename Base>
    static std::shared_ptr<const RegisteredType> GetServiceType() {
        return GetServiceType(Platform::TypeNameOf<Base>());
    }

    // A new object of the class registered for Base; "Instance created: " + the class's simple name
    // goes to the engine console first, whatever the SDK's log level. What the constructor throws
    // reaches the caller; a class that is no Base throws InvalidCastException.
    template <typename Base>
    static std::unique_ptr<Base> GetServiceInstance() {
        std::unique_ptr<ReflectedObject> made = CreateServiceObject(Platform::TypeNameOf<Base>());
        std::unique_ptr<Base> typed = As<Base>(std::move(made));
        if (!typed)
            throw Platform::InvalidCastException("The service registered for " + Platform::TypeNameOf<Base>() +
                                                 " does not derive from it.");
        return typed;
    }

    // The vendor adapter (the class named adapterType, an assembly-qualified name) when it and the
    // vendor's SDK type (vendorType) are in the build, else a Placeholder; nullptr when what was made
    // does not derive from Base.
    template <typename Base, typename Placeholder>
    static std::unique_ptr<Base> CreateVendorAdapter(std::string_view vendorType, std::string_view adapterType) {
        std::shared_ptr<const RegisteredType> adapter = TypeRegistry::Find(adapterType);
        if (TypeRegistry::Find(vendorType) && adapter && adapter->CanCreate())
            return As<Base>(adapter->CreateInstance());
        return As<Base>(std::make_unique<Placeholder>());
    }

private:
    static std::unique_ptr<ReflectedObject> CreateServiceObject(std::string_view baseType);

    template <typename Base>
    static std::unique_ptr<Base> As(std::unique_ptr<ReflectedObject> made) {
        Base* typed = dynamic_cast<Base*>(made.get());
        if (!typed) return nullptr;
        made.release();
        return std::unique_ptr<Base>(typed);
    }
};

}  // namespace Velmo::Ostrel::Core::Internal
