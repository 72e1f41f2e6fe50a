#pragma once
// The common mediation module's table of platform services: for each service base class (by its
// simple name) the full name of the class to make. Init fills it with its one entry,
// BaseAmazonInterpreter; the Android locator names the Android class, the placeholder locator
// (found by its bare name where a platform has no module of its own) the placeholder.

#include <string>
#include <string_view>

#include "platform/object/ReflectedObject.h"
#include "sdk/core/internal/ServiceTypeTable.h"

namespace Velmo::Ostrel::Monetization::Internal {

class BaseAssemblyLocator : public Platform::ReflectedObject {
public:
    void Init();
    // Throws KeyNotFoundException for a base class without an entry.
    const std::string& GetServiceType(std::string_view baseType) const;

    virtual std::string_view AmazonInterpreter() const;

protected:
    BaseAssemblyLocator() = default;

private:
    Core::Internal::ServiceTypeTable _serviceTypes;
};

class AssemblyLocatorPlaceholder : public BaseAssemblyLocator {};

class AssemblyLocatorAndroid : public BaseAssemblyLocator {
public:
    static constexpr std::string_view Module = "Ostrel.Mediation.Android";

    std::string_view AmazonInterpreter() const override;
};

}  // namespace Velmo::Ostrel::Monetization::Internal
