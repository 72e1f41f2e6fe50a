#pragma once
// The common mediation module's service finder. At first use it takes the locator of the platform:
// "Velmo.Ostrel.Monetization.Internal.AssemblyLocator" + the platform's name, in the module
// "Ostrel.Mediation." + the name, else by the bare name (the placeholder locator, so every service
// is a placeholder where the platform has no module). Main thread.

#include <memory>
#include <string>
#include <string_view>

#include "platform/object/TypeName.h"
#include "sdk/monetization/internal/BaseAssemblyLocator.h"
#include "sdk/monetization/internal/ModuleServiceLookup.h"

namespace Velmo::Ostrel::Monetization {

class MediationModuleReflectionHelper {
public:
    MediationModuleReflectionHelper() = delete;

    static const Internal::BaseAssemblyLocator& Locator();
    // The full name of the class registered for the base class (its simple name).
    static const std::string& GetServiceType(std::string_view baseType) { return Locator().GetServiceType(baseType); }

    // A new object of the class registered for T at each call; "Instance created: " + its name goes
    // to the engine console.
    template <typename T>
    static std::unique_ptr<T> GetServiceInstance() {
        return Internal::ModuleServiceLookup::Create<T>(GetServiceType(Platform::TypeNameOf<T>()));
    }

    static void ResetForTests();
};

}  // namespace Velmo::Ostrel::Monetization
