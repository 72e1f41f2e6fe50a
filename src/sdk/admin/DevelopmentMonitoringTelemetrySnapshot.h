#pragma once
// Everything the monitoring tools show at one refresh; the zero value stands for nothing measured
// yet.

#include <cstdint>

#include "platform/app/Application.h"
#include "sdk/admin/DevelopmentMonitoringEnvironmentSnapshot.h"

namespace Velmo::Ostrel::Admin {

struct DevelopmentMonitoringTelemetrySnapshot {
    // The zero value is no platform.
    Platform::RuntimePlatform Platform{};
    bool IsEditor = false;
    float TargetFrameRate = 0;
    float FrameBudgetMs = 0;
    float CpuFrameMs = 0;
    float GpuFrameMs = 0;
    bool HasDrawCalls = false;
    std::int64_t DrawCalls = 0;
    bool HasCpuUtilization = false;
    float CpuUtilizationPercent = 0;
    DevelopmentMonitoringEnvironmentSnapshot Environment;
};

}  // namespace Velmo::Ostrel::Admin
