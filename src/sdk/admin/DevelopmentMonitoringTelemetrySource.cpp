/*
 * Assembles one snapshot from the frame sampler, the CPU telemetry and the battery telemetry.
 * Frame and CPU figures are taken at every capture, while battery, power and thermal readings come
 * from a cached copy that is renewed on request.
 */
#include "sdk/admin/DevelopmentMonitoringTelemetrySource.h"

#include "platform/app/Application.h"

namespace Velmo::Ostrel::Admin {

void DevelopmentMonitoringTelemetrySource::Reset() {
    _cachedEnvironmentSnapshot = {};
    _frameSampler.Reset();
    _batteryTelemetry.Reset();
    _cpuTelemetry.Reset();
}

// Reads what the battery telemetry holds and leaves the cache alone; CaptureSnapshot updates that
// telemetry first and stores the result.
DevelopmentMonitoringEnvironmentSnapshot DevelopmentMonitoringTelemetrySource::CaptureEnvironmentSnapshot() {
    DevelopmentMonitoringEnvironmentSnapshot environment;
    environment.Battery = _batteryTelemetry.CaptureBatterySnapshot();
    environment.Power = _batteryTelemetry.CapturePowerSnapshot();
    environment.Thermal = _batteryTelemetry.CaptureThermalSnapshot();
    return environment;
}

DevelopmentMonitoringTelemetrySnapshot DevelopmentMonitoringTelemetrySource::CaptureSnapshot(bool refreshEnvironment) {
    const DevelopmentMonitoringFrameTelemetrySnapshot frame = _frameSampler.Capture();
    if (refreshEnvironment) {
        _batteryTelemetry.UpdateDischargeRate();
        _batteryTelemetry.RefreshEnvironmentSnapshots();
        _cachedEnvironmentSnapshot = CaptureEnvironmentSnapshot();
    }
    DevelopmentMonitoringTelemetrySnapshot snapshot;
    snapshot.Platform = Platform::Application::Platform();
    snapshot.IsEditor = Platform::Application::IsEditor();
    snapshot.TargetFrameRate = frame.TargetFrameRate;
    snapshot.FrameBudgetMs = frame.FrameBudgetMs;
    snapshot.CpuFrameMs = frame.CpuFrameMs;
    snapshot.GpuFrameMs = frame.GpuFrameMs;
    snapshot.HasDrawCalls = frame.HasDrawCalls;
    snapshot.DrawCalls = frame.DrawCalls;
    // May be older than the frame figures beside it, and is all zero from a Reset until the first
    // capture that asks for a refresh.
    snapshot.Environment = _cachedEnvironmentSnapshot;
    // The percentage is written straight into the snapshot, and the flag tells readers whether to
    // use it.
    snapshot.HasCpuUtilization = _cpuTelemetry.TryGetCpuUtilization(snapshot.CpuUtilizationPercent);
    return snapshot;
}

// Runs twice when the coordinator releases the source, once by its explicit call and once from the
// destructor, so each part's Dispose must tolerate a repeat.
void DevelopmentMonitoringTelemetrySource::Dispose() {
    _frameSampler.Dispose();
    _cpuTelemetry.Dispose();
    _batteryTelemetry.Dispose();
}

}  // namespace Velmo::Ostrel::Admin
