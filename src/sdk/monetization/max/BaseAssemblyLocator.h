#pragma once
// The primary mediation module's table of platform services: BaseMaxInterpreter's class by its
// simple name. The base names the placeholder; only Android has a locator of its own, so
// elsewhere MaxReflectionHelper falls back to the base.

#include <string>
#include <string_view>

#include "platform/object/ReflectedObject.h"
#include "sdk/core/internal/ServiceTypeTable.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

class BaseAssemblyLocator : public Platform::ReflectedObject {
public:
    BaseAssemblyLocator() = default;

    void Init();
    // Throws KeyNotFoundException for a base class without an entry.
    const std::string& GetServiceType(std::string_view baseType) const;

    virtual std::string_view MaxInterpreter() const;

private:
    Core::Internal::ServiceTypeTable _serviceTypes;
};

class AssemblyLocatorAndroid : public BaseAssemblyLocator {
public:
    static constexpr std::string_view Module = "Ostrel.Mediation.Max.Android";

    std::string_view MaxInterpreter() const override;
};

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
