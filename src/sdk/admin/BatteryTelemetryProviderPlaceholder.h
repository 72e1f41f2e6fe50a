#pragma once
// Where the platform has no battery readings: nothing to refresh, and both snapshots
// EditorUnavailable in the editor, else Unavailable, with no figures.

#include "sdk/admin/BaseBatteryTelemetryProvider.h"

namespace Velmo::Ostrel::Admin {

class BatteryTelemetryProviderPlaceholder : public BaseBatteryTelemetryProvider {
public:
    void Refresh() override {}
    DevelopmentMonitoringPowerSnapshot GetPowerSnapshot() override;
    DevelopmentMonitoringThermalSnapshot GetThermalSnapshot() override;
};

}  // namespace Velmo::Ostrel::Admin
