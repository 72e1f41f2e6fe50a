#pragma once
// The battery's power draw at one reading; all zero is Unavailable with no figures.

#include "sdk/admin/DevelopmentMonitoringPowerMode.h"

namespace Velmo::Ostrel::Admin {

struct DevelopmentMonitoringPowerSnapshot {
    DevelopmentMonitoringPowerMode Mode = DevelopmentMonitoringPowerMode::Unavailable;
    float Watts = 0;
    bool HasCurrentMilliAmps = false;
    // Never negative.
    float CurrentMilliAmps = 0;

    bool operator==(const DevelopmentMonitoringPowerSnapshot&) const = default;
};

}  // namespace Velmo::Ostrel::Admin
