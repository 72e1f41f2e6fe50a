#include "sdk/monetization/max/BaseAssemblyLocator.h"

#include "platform/object/Exceptions.h"
#include "platform/object/TypeName.h"
#include "sdk/monetization/max/MaxInterpreterAndroid.h"
#include "sdk/monetization/max/MaxInterpreterPlaceholder.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

void BaseAssemblyLocator::Init() {
    _serviceTypes.insert_or_assign(Platform::TypeNameOf<BaseMaxInterpreter>(), std::string(MaxInterpreter()));
}

const std::string& BaseAssemblyLocator::GetServiceType(std::string_view baseType) const {
    const auto found = _serviceTypes.find(baseType);
    if (found == _serviceTypes.end())
        throw Platform::KeyNotFoundException("The primary mediation module has no service for " + std::string(baseType));
    return found->second;
}

std::string_view BaseAssemblyLocator::MaxInterpreter() const { return Platform::FullTypeName<MaxInterpreterPlaceholder>(); }

std::string_view AssemblyLocatorAndroid::MaxInterpreter() const { return Platform::FullTypeName<MaxInterpreterAndroid>(); }

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
