#pragma once
// The engine-store module's table of platform services: for each service base class (by its
// simple name) the full name of the class to make. Init fills it with its one entry,
// BaseMainPurchaser; the platform locators name their platform's class.

#include <string>
#include <string_view>

#include "sdk/core/internal/ReflectedObject.h"
#include "sdk/core/internal/ServiceTypeTable.h"

namespace Velmo::Ostrel::IAP::Internal::Engine {

class BaseAssemblyLocator : public Core::Internal::ReflectedObject {
public:
    void Init();
    // Throws KeyNotFoundException for a base class without an entry.
    const std::string& GetServiceType(std::string_view baseType) const;

    virtual std::string_view MainPurchaser() const { return "Velmo.Ostrel.IAP.Internal.Engine.MainPurchaserPlaceholder"; }

protected:
    BaseAssemblyLocator() = default;

private:
    Core::Internal::ServiceTypeTable _serviceTypes;
};

class AssemblyLocatorPlaceholder : public BaseAssemblyLocator {};

class AssemblyLocatorAndroid : public BaseAssemblyLocator {
public:
    static constexpr std::string_view Module = "Ostrel.IAP.Engine.Android";

    std::string_view MainPurchaser() const override { return "Velmo.Ostrel.IAP.Internal.Engine.MainPurchaserAndroid"; }
};

}  // namespace Velmo::Ostrel::IAP::Internal::Engine
