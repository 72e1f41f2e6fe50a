#pragma once
// Which value of a key wins when the cloud's and the device's differ. A device that lacks the key
// always takes the cloud's value.

#include <cstdint>

namespace Velmo::Ostrel::Tools::Cloud {

enum class ComparisonType : std::int32_t {
    // The larger value (texts: the ordinally larger).
    Higher = 0,
    // The smaller value.
    Lower = 1,
    // The device's value.
    Latest = 2,
    // The cloud's value.
    First = 3,
};

}  // namespace Velmo::Ostrel::Tools::Cloud
