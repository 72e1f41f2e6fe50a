#pragma once
// The primary mediation module's service finder. At first use it takes the locator of the
// platform: "Velmo.Ostrel.Monetization.Internal.Max.AssemblyLocator" + the platform's name, in the
// module "Ostrel.Mediation.Max." + the name, else by the bare name. Only Android has one; where
// none is found the base locator serves (every service its placeholder) and an error line on the
// engine console says so, so the manager and its controllers still work. Main thread.

#include <memory>
#include <string>
#include <string_view>

#include "platform/object/TypeName.h"
#include "sdk/monetization/internal/ModuleServiceLookup.h"
#include "sdk/monetization/max/BaseAssemblyLocator.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

class MaxReflectionHelper {
public:
    MaxReflectionHelper() = delete;

    static const BaseAssemblyLocator& Locator();
    static const std::string& GetServiceType(std::string_view baseType) { return Locator().GetServiceType(baseType); }

    // A new object of the class registered for T at each call; "Instance created: " + its name goes
    // to the engine console.
    template <typename T>
    static std::unique_ptr<T> GetServiceInstance() {
        return ModuleServiceLookup::Create<T>(GetServiceType(Platform::TypeNameOf<T>()));
    }

    static void ResetForTests();
};

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
