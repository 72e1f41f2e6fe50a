/*
 * Passes CPU utilization calls on to a provider obtained once at construction. Without one, as
 * after Dispose, a reading fails with percent set to 0, and Reset and Dispose do nothing, so
 * disposing twice is harmless.
 */
#include "sdk/admin/DevelopmentMonitoringCpuTelemetry.h"

#include "sdk/core/internal/ReflectionHelper.h"

namespace Velmo::Ostrel::Admin {

DevelopmentMonitoringCpuTelemetry::DevelopmentMonitoringCpuTelemetry()
    : _provider(Core::Internal::ReflectionHelper::GetServiceInstance<BaseCpuUtilizationProvider>()) {}

void DevelopmentMonitoringCpuTelemetry::Reset() {
    if (_provider) _provider->Reset();
}

bool DevelopmentMonitoringCpuTelemetry::TryGetCpuUtilization(float& percent) {
    percent = 0;
    return _provider && _provider->TryGetCpuUtilization(percent);
}

void DevelopmentMonitoringCpuTelemetry::Dispose() {
    if (!_provider) return;
    _provider->Dispose();
    _provider.reset();
}

}  // namespace Velmo::Ostrel::Admin
