#pragma once
// The battery's state as the engine reports it (SystemInfo::BatteryStatus), and its member name.

#include <string_view>

namespace Platform {

enum class BatteryStatus { Unknown = 0, Charging = 1, Discharging = 2, NotCharging = 3, Full = 4 };

constexpr std::string_view BatteryStatusName(BatteryStatus status) {
    switch (status) {
        case BatteryStatus::Charging: return "Charging";
        case BatteryStatus::Discharging: return "Discharging";
        case BatteryStatus::NotCharging: return "NotCharging";
        case BatteryStatus::Full: return "Full";
        case BatteryStatus::Unknown: break;
    }
    return "Unknown";
}

}  // namespace Platform
