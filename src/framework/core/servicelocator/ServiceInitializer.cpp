/*
 * Looks a key up by a linear scan of the target list, which is kept in binding order, not indexed.
 */
#include "framework/core/servicelocator/ServiceInitializer.h"

#include <algorithm>

namespace Velmo::Tamber::ServiceLocator {

bool ServiceInitializer::HasTarget(const ServiceType& key) const {
    return std::any_of(registerTargets->begin(), registerTargets->end(),
                       [&key](const ServiceTarget& target) { return target.key == key; });
}

}  // namespace Velmo::Tamber::ServiceLocator
