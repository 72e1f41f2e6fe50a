#include "sdk/iap/engine/BaseAssemblyLocator.h"

#include "platform/object/Exceptions.h"

namespace Velmo::Ostrel::IAP::Internal::Engine {

void BaseAssemblyLocator::Init() { _serviceTypes.insert_or_assign("BaseMainPurchaser", std::string(MainPurchaser())); }

const std::string& BaseAssemblyLocator::GetServiceType(std::string_view baseType) const {
    const auto found = _serviceTypes.find(baseType);
    if (found == _serviceTypes.end())
        throw Platform::KeyNotFoundException("The engine-store module has no service for " + std::string(baseType));
    return found->second;
}

}  // namespace Velmo::Ostrel::IAP::Internal::Engine
