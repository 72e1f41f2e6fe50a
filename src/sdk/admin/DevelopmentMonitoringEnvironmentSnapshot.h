#pragma once
// The slow readings of the device: battery, power and temperature.

#include "sdk/admin/DevelopmentMonitoringBatterySnapshot.h"
#include "sdk/admin/DevelopmentMonitoringPowerSnapshot.h"
#include "sdk/admin/DevelopmentMonitoringThermalSnapshot.h"

namespace Velmo::Ostrel::Admin {

struct DevelopmentMonitoringEnvironmentSnapshot {
    DevelopmentMonitoringBatterySnapshot Battery;
    DevelopmentMonitoringPowerSnapshot Power;
    DevelopmentMonitoringThermalSnapshot Thermal;

    bool operator==(const DevelopmentMonitoringEnvironmentSnapshot&) const = default;
};

}  // namespace Velmo::Ostrel::Admin
