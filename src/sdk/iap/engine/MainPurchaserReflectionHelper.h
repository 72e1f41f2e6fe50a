#pragma once
// The engine-store module's own service finder. At first use it takes the locator of the platform
// ("Android", "IOS" or "Placeholder", as the SDK's service resolution names it):
// "Velmo.Ostrel.IAP.Internal.Engine.AssemblyLocator" + the name, looked up in the module
// "Ostrel.IAP.Engine." + the name, else by the bare name; a platform with neither takes the
// base locator, which names the placeholders. Main thread.

#include <memory>
#include <string>

#include "platform/object/Exceptions.h"
#include "platform/object/TypeName.h"
#include "sdk/iap/engine/BaseAssemblyLocator.h"

namespace Velmo::Ostrel::IAP::Internal::Engine {

class MainPurchaserReflectionHelper {
public:
    MainPurchaserReflectionHelper() = delete;

    static const BaseAssemblyLocator& Locator();
    // The full name of the class registered for the base class (its simple name).
    static const std::string& GetServiceType(std::string_view baseType) { return Locator().GetServiceType(baseType); }

    // A new object of the class registered for T; "Instance created: " + its name goes to the
    // engine console. Throws InvalidOperationException when the class is not in the build and
    // InvalidCastException when it is no T.
    template <typename T>
    static std::unique_ptr<T> GetServiceInstance() {
        std::unique_ptr<Core::Internal::ReflectedObject> made = Create(GetServiceType(Platform::TypeNameOf<T>()));
        T* typed = dynamic_cast<T*>(made.get());
        if (!typed) throw Platform::InvalidCastException("The service registered for " + Platform::TypeNameOf<T>() + " is no such one.");
        made.release();
        return std::unique_ptr<T>(typed);
    }

    static void ResetForTests();

private:
    static std::unique_ptr<Core::Internal::ReflectedObject> Create(const std::string& fullName);
};

}  // namespace Velmo::Ostrel::IAP::Internal::Engine
