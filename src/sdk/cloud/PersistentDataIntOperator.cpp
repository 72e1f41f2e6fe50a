/*
 * Supplies the integer ordering that the SDK-store template consults before it replaces a stored
 * value.
 */
#include "sdk/cloud/PersistentDataIntOperator.h"

#include "sdk/cloud/ValueComparison.h"

namespace Velmo::Ostrel::Tools::Cloud {

std::int32_t PersistentDataIntOperator::Compare(const std::int32_t& a, const std::int32_t& b) const {
    return ValueComparison::Compare(a, b);
}

}  // namespace Velmo::Ostrel::Tools::Cloud
