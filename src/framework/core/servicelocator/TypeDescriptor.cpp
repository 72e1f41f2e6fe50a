/*
 * Searches the interface's recorded markers one by one; an empty list gives false.
 */
#include "framework/core/servicelocator/TypeDescriptor.h"

#include <algorithm>

namespace Velmo::Tamber::ServiceLocator {

bool InterfaceInfo::DerivesFrom(const TypeId& marker) const {
    return std::find(markers.begin(), markers.end(), marker) != markers.end();
}

}  // namespace Velmo::Tamber::ServiceLocator
