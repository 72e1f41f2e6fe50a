#pragma once
// Frame timings from the engine's profiler counters: the mean of the last 15 values of "Main
// Thread", "GPU Frame Time" and "Draw Calls Count"; a CPU or GPU time the counters miss comes from
// the frame-timing facility, a CPU time still missing from the unscaled frame delta. The target
// rate is the engine's target, else the display's refresh rate, else 60. A recorder that cannot
// start is tried again at the next capture. Main thread; a capture allocates nothing.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/profiling/FrameTiming.h"
#include "platform/profiling/ProfilerRecorder.h"
#include "sdk/admin/DevelopmentMonitoringFrameTelemetrySnapshot.h"

namespace Velmo::Ostrel::Admin {

class DevelopmentMonitoringFrameTelemetrySampler {
public:
    static constexpr int FrameTimingCount = 4;
    static constexpr int RecorderCapacity = 15;

    DevelopmentMonitoringFrameTelemetrySampler();
    ~DevelopmentMonitoringFrameTelemetrySampler() { Dispose(); }
    DevelopmentMonitoringFrameTelemetrySampler(const DevelopmentMonitoringFrameTelemetrySampler&) = delete;
    DevelopmentMonitoringFrameTelemetrySampler& operator=(const DevelopmentMonitoringFrameTelemetrySampler&) = delete;

    DevelopmentMonitoringFrameTelemetrySnapshot Capture();
    // Stops and restarts the recorders.
    void Reset();
    void Dispose();

    static float GetTargetFrameRate();

private:
    void EnsureRecorders();
    static Platform::ProfilerRecorder StartRecorder(Platform::ProfilerCategory category, std::string_view statName);
    std::optional<double> TryGetRecorderAverage(const Platform::ProfilerRecorder& recorder);
    float GetRecorderAverageMilliseconds(const Platform::ProfilerRecorder& recorder);
    void DisposeRecorders();

    std::array<Platform::FrameTiming, FrameTimingCount> _frameTimings{};
    Platform::ProfilerRecorder _cpuRecorder;
    Platform::ProfilerRecorder _gpuRecorder;
    Platform::ProfilerRecorder _drawCallsRecorder;
    // Reused for reading a recorder's values.
    std::vector<Platform::ProfilerRecorderSample> _samples;
};

}  // namespace Velmo::Ostrel::Admin
