#pragma once
// The device's temperatures at one reading; all zero is Unavailable with no figures.

#include <cstdint>

#include "sdk/admin/DevelopmentMonitoringThermalMode.h"

namespace Velmo::Ostrel::Admin {

struct DevelopmentMonitoringThermalSnapshot {
    DevelopmentMonitoringThermalMode Mode = DevelopmentMonitoringThermalMode::Unavailable;
    float CpuTemperatureCelsius = 0;
    float GpuTemperatureCelsius = 0;
    // 0 nominal, 1 fair, 2 serious, 3 critical; only with IosState.
    std::int32_t IosThermalState = 0;
    bool IsLowPowerModeEnabled = false;

    bool operator==(const DevelopmentMonitoringThermalSnapshot&) const = default;
};

}  // namespace Velmo::Ostrel::Admin
