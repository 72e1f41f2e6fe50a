/*
 * Builds a fresh snapshot on each call and changes just its mode, and that in the editor alone, so
 * elsewhere the caller gets the snapshot types' own defaults and no state is kept between calls.
 */
#include "sdk/admin/BatteryTelemetryProviderPlaceholder.h"

#include "platform/app/Application.h"

namespace Velmo::Ostrel::Admin {

DevelopmentMonitoringPowerSnapshot BatteryTelemetryProviderPlaceholder::GetPowerSnapshot() {
    DevelopmentMonitoringPowerSnapshot snapshot;
    if (Platform::Application::IsEditor()) snapshot.Mode = DevelopmentMonitoringPowerMode::EditorUnavailable;
    return snapshot;
}

DevelopmentMonitoringThermalSnapshot BatteryTelemetryProviderPlaceholder::GetThermalSnapshot() {
    DevelopmentMonitoringThermalSnapshot snapshot;
    if (Platform::Application::IsEditor()) snapshot.Mode = DevelopmentMonitoringThermalMode::EditorUnavailable;
    return snapshot;
}

}  // namespace Velmo::Ostrel::Admin
