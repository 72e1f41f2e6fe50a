#pragma once
// The one measurement behind every visible overlay: frame sampler, battery and CPU telemetry,
// with the environment cached between its refreshes. Main thread.

#include "sdk/admin/DevelopmentMonitoringBatteryTelemetry.h"
#include "sdk/admin/DevelopmentMonitoringCpuTelemetry.h"
#include "sdk/admin/DevelopmentMonitoringFrameTelemetrySampler.h"
#include "sdk/admin/DevelopmentMonitoringTelemetrySnapshot.h"

namespace Velmo::Ostrel::Admin {

class DevelopmentMonitoringTelemetrySource {
public:
    ~DevelopmentMonitoringTelemetrySource() { Dispose(); }

    void Reset();
    DevelopmentMonitoringTelemetrySnapshot CaptureSnapshot(bool refreshEnvironment);
    DevelopmentMonitoringEnvironmentSnapshot CaptureEnvironmentSnapshot();
    void Dispose();

private:
    DevelopmentMonitoringFrameTelemetrySampler _frameSampler;
    DevelopmentMonitoringBatteryTelemetry _batteryTelemetry;
    DevelopmentMonitoringCpuTelemetry _cpuTelemetry;
    DevelopmentMonitoringEnvironmentSnapshot _cachedEnvironmentSnapshot;
};

}  // namespace Velmo::Ostrel::Admin
