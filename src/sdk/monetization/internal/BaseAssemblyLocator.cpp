#include "sdk/monetization/internal/BaseAssemblyLocator.h"

#include "platform/object/Exceptions.h"
#include "platform/object/TypeName.h"
#include "sdk/monetization/internal/AmazonInterpreterAndroid.h"
#include "sdk/monetization/internal/AmazonInterpreterPlaceholder.h"

namespace Velmo::Ostrel::Monetization::Internal {

void BaseAssemblyLocator::Init() {
    _serviceTypes.insert_or_assign(Platform::TypeNameOf<BaseAmazonInterpreter>(), std::string(AmazonInterpreter()));
}

const std::string& BaseAssemblyLocator::GetServiceType(std::string_view baseType) const {
    const auto found = _serviceTypes.find(baseType);
    if (found == _serviceTypes.end())
        throw Platform::KeyNotFoundException("The mediation module has no service for " + std::string(baseType));
    return found->second;
}

std::string_view BaseAssemblyLocator::AmazonInterpreter() const {
    return Platform::FullTypeName<AmazonInterpreterPlaceholder>();
}

std::string_view AssemblyLocatorAndroid::AmazonInterpreter() const {
    return Platform::FullTypeName<AmazonInterpreterAndroid>();
}

}  // namespace Velmo::Ostrel::Monetization::Internal
