#pragma once
// What a finished recording measured, and its summary text.

#include <cstdint>
#include <string>

namespace Velmo::Ostrel::Admin {

struct DevelopmentMonitoringRecordingResult {
    float DurationSeconds = 0;
    std::int32_t SampleCount = 0;
    float AvgFps = 0;
    float OnePercentLowFps = 0;
    float AvgCpuFrameMs = 0;
    float MaxCpuFrameMs = 0;
    float AvgGpuFrameMs = 0;
    float MaxGpuFrameMs = 0;
    float AvgPowerWatts = 0;
    float MaxPowerWatts = 0;
    float AvgCpuTemp = 0;
    float MaxCpuTemp = 0;
    std::int64_t AvgDrawCalls = 0;
    std::int64_t MaxDrawCalls = 0;
    float AvgCpuUtilization = 0;
    float MaxCpuUtilization = 0;

    // The lines "Recording: ...", "FPS: ...", "CPU frame: ...", "GPU frame: ...", then the CPU
    // utilization, draw calls, power and temperature lines of the figures above 0.
    std::string FormatSummary() const;
    // "1m 5s" from 60 s on (whole seconds first, then split), else tenths ("12.5s", "30s").
    static void AppendDuration(std::string& text, double seconds);
};

}  // namespace Velmo::Ostrel::Admin
