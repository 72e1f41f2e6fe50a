/*
 * Maps the bid service's base class to the concrete class name chosen by the virtual
 * AmazonInterpreter. Init must run before GetServiceType, which throws while the table has no
 * entry.
 */
#include "sdk/monetization/internal/BaseAssemblyLocator.h"

#include "platform/object/TypeName.h"
#include "sdk/monetization/internal/AmazonInterpreterAndroid.h"
#include "sdk/monetization/internal/AmazonInterpreterPlaceholder.h"

namespace Velmo::Ostrel::Monetization::Internal {

// Runs apart from the constructor, where the virtual call would not yet reach the Android
// override.
void BaseAssemblyLocator::Init() {
    _serviceTypes.Set(Platform::TypeNameOf<BaseAmazonInterpreter>(), AmazonInterpreter());
}

const std::string& BaseAssemblyLocator::GetServiceType(std::string_view baseType) const {
    return _serviceTypes.Get(baseType);
}

std::string_view BaseAssemblyLocator::AmazonInterpreter() const {
    return Platform::FullTypeName<AmazonInterpreterPlaceholder>();
}

std::string_view AssemblyLocatorAndroid::AmazonInterpreter() const {
    return Platform::FullTypeName<AmazonInterpreterAndroid>();
}

}  // namespace Velmo::Ostrel::Monetization::Internal
