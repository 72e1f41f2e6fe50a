#pragma once
// The engine's battery facts at one reading, with the tracked discharge rate.

#include <string_view>

namespace Velmo::Ostrel::Admin {

struct DevelopmentMonitoringBatterySnapshot {
    bool IsAvailable = false;
    float LevelPercent = 0;
    // The engine's battery status by name: "Unknown", "Charging", "Discharging", "NotCharging",
    // "Full" (static texts); empty before the first reading.
    std::string_view StatusText;
    bool HasDischargeRate = false;
    // Percent of charge lost per hour.
    float DischargeRatePerHour = 0;

    bool operator==(const DevelopmentMonitoringBatterySnapshot&) const = default;
};

}  // namespace Velmo::Ostrel::Admin
