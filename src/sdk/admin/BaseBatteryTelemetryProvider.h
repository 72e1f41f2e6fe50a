#pragma once
// The platform's battery power and temperature readings for the monitoring tools: Refresh takes
// new readings, the getters give the last ones. Made by the service locator each time the
// telemetry starts. Main thread.

#include "sdk/admin/DevelopmentMonitoringPowerSnapshot.h"
#include "sdk/admin/DevelopmentMonitoringThermalSnapshot.h"
#include "sdk/core/internal/ReflectedObject.h"

namespace Velmo::Ostrel::Admin {

class BaseBatteryTelemetryProvider : public Core::Internal::ReflectedObject {
public:
    virtual void Refresh() = 0;
    virtual DevelopmentMonitoringPowerSnapshot GetPowerSnapshot() = 0;
    virtual DevelopmentMonitoringThermalSnapshot GetThermalSnapshot() = 0;
    // Releases platform handles.
    virtual void Dispose() {}

protected:
    BaseBatteryTelemetryProvider() = default;
};

}  // namespace Velmo::Ostrel::Admin
