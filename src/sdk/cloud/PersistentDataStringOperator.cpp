/*
 * Supplies the text ordering for the SDK-store template, passing views so that no characters are
 * copied.
 */
#include "sdk/cloud/PersistentDataStringOperator.h"

#include "sdk/cloud/ValueComparison.h"

namespace Velmo::Ostrel::Tools::Cloud {

std::int32_t PersistentDataStringOperator::Compare(const std::string& a, const std::string& b) const {
    return ValueComparison::Compare(std::string_view(a), std::string_view(b));
}

}  // namespace Velmo::Ostrel::Tools::Cloud
