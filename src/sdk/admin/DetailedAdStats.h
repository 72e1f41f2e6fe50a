#pragma once
// The admin panel's interstitial counters of the process; the ad code counts, the panel only
// shows them.

#include <cstdint>

namespace Velmo::Ostrel::Admin {

struct DetailedAdStats {
    std::int32_t ImpressionCount = 0;
    std::int32_t NoFillCount = 0;
    std::int32_t NoConnectionCount = 0;
    std::int32_t CooldownCount = 0;
    std::int32_t LowLevelCount = 0;
    std::int32_t LowEcpmCount = 0;
};

}  // namespace Velmo::Ostrel::Admin
