#pragma once
// The admin panel's banner or rewarded counters of the process; the ad controllers count, the
// panel only shows them.

#include <cstdint>

namespace Velmo::Ostrel::Admin {

struct AdStats {
    std::int32_t ImpressionCount = 0;
    std::int32_t NoFillCount = 0;
};

}  // namespace Velmo::Ostrel::Admin
