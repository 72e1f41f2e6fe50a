/*
 * Fills a service table with the class name that the virtual MaxInterpreter returns, so the
 * Android locator registers its own interpreter through the same Init.
 */
#include "sdk/monetization/max/BaseAssemblyLocator.h"

#include "platform/object/TypeName.h"
#include "sdk/monetization/max/MaxInterpreterAndroid.h"
#include "sdk/monetization/max/MaxInterpreterPlaceholder.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

// Run it before GetServiceType and on a fully built object: from the base constructor the virtual
// call would name the placeholder.
void BaseAssemblyLocator::Init() {
    _serviceTypes.Set(Platform::TypeNameOf<BaseMaxInterpreter>(), MaxInterpreter());
}

const std::string& BaseAssemblyLocator::GetServiceType(std::string_view baseType) const {
    return _serviceTypes.Get(baseType);
}

std::string_view BaseAssemblyLocator::MaxInterpreter() const { return Platform::FullTypeName<MaxInterpreterPlaceholder>(); }

std::string_view AssemblyLocatorAndroid::MaxInterpreter() const { return Platform::FullTypeName<MaxInterpreterAndroid>(); }

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
