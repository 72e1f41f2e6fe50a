#pragma once
// One frame sample: the target rate and its budget, the CPU and GPU frame times in milliseconds
// (GPU 0 when unknown) and the draw calls.

#include <cstdint>

namespace Velmo::Ostrel::Admin {

struct DevelopmentMonitoringFrameTelemetrySnapshot {
    float TargetFrameRate = 0;
    float FrameBudgetMs = 0;
    float CpuFrameMs = 0;
    float GpuFrameMs = 0;
    bool HasDrawCalls = false;
    std::int64_t DrawCalls = 0;
};

}  // namespace Velmo::Ostrel::Admin
