#pragma once
// What a power reading holds (DevelopmentMonitoringPowerSnapshot).

#include <cstdint>

namespace Velmo::Ostrel::Admin {

enum class DevelopmentMonitoringPowerMode : std::int32_t {
    Unavailable = 0,
    EditorUnavailable = 1,
    Charging = 2,
    Discharging = 3,
    LiveReading = 4,
    LiveReadingCharging = 5,
    LiveReadingDischarging = 6,
};

}  // namespace Velmo::Ostrel::Admin
