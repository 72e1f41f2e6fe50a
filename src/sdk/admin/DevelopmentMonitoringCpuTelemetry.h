#pragma once
// The platform's CPU utilization provider (made through the service locator when this is made).

#include <memory>

#include "sdk/admin/BaseCpuUtilizationProvider.h"

namespace Velmo::Ostrel::Admin {

class DevelopmentMonitoringCpuTelemetry {
public:
    DevelopmentMonitoringCpuTelemetry();
    ~DevelopmentMonitoringCpuTelemetry() { Dispose(); }
    DevelopmentMonitoringCpuTelemetry(const DevelopmentMonitoringCpuTelemetry&) = delete;
    DevelopmentMonitoringCpuTelemetry& operator=(const DevelopmentMonitoringCpuTelemetry&) = delete;

    void Reset();
    bool TryGetCpuUtilization(float& percent);
    void Dispose();

private:
    std::unique_ptr<BaseCpuUtilizationProvider> _provider;
};

}  // namespace Velmo::Ostrel::Admin
