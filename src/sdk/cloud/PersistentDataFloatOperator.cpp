/*
 * Supplies the float ordering with which the SDK-store template detects changes and picks winners.
 */
#include "sdk/cloud/PersistentDataFloatOperator.h"

#include "sdk/cloud/ValueComparison.h"

namespace Velmo::Ostrel::Tools::Cloud {

std::int32_t PersistentDataFloatOperator::Compare(const float& a, const float& b) const {
    return ValueComparison::Compare(a, b);
}

}  // namespace Velmo::Ostrel::Tools::Cloud
