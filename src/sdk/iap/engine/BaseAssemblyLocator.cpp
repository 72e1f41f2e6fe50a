/*
 * Fills the service table from a virtual method, so a platform locator changes the entry by
 * overriding MainPurchaser alone.
 */
#include "sdk/iap/engine/BaseAssemblyLocator.h"

namespace Velmo::Ostrel::IAP::Internal::Engine {

// Must run on the finished object and before GetServiceType: called from the base constructor, it
// would not reach the override.
void BaseAssemblyLocator::Init() { _serviceTypes.Set("BaseMainPurchaser", MainPurchaser()); }

const std::string& BaseAssemblyLocator::GetServiceType(std::string_view baseType) const {
    return _serviceTypes.Get(baseType);
}

}  // namespace Velmo::Ostrel::IAP::Internal::Engine
