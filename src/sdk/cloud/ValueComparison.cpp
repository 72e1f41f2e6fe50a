/*
 * Reduces each comparison to -1, 0 or 1, the sign the merge rules test.
 */
#include "sdk/cloud/ValueComparison.h"

#include <cmath>
#include <limits>

#include "platform/lang/Utf16.h"

namespace Velmo::Ostrel::Tools::Cloud::ValueComparison {

// For 3 and 5 this is 0 - 1 = -1; for equal values 0 - 0 = 0.
std::int32_t Compare(std::int32_t a, std::int32_t b) { return (a > b) - (a < b); }

std::int32_t Compare(float a, float b) {
    if (std::fabs(a - b) <= std::numeric_limits<float>::denorm_min()) return 0;
    return a > b ? 1 : -1;
}

std::int32_t Compare(std::string_view a, std::string_view b) {
    const int result = Platform::Utf16::CompareOrdinal(a, b);
    return (result > 0) - (result < 0);
}

}  // namespace Velmo::Ostrel::Tools::Cloud::ValueComparison
