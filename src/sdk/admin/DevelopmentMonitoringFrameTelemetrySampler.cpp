/*
 * Turns the profiler's recent values into one frame snapshot, filling gaps from coarser sources.
 * Capture first makes sure the three recorders run, averages each through the shared sample
 * buffer, then falls back step by step for the CPU and GPU times that are still 0. Because Capture
 * restarts recorders that are not valid, it also works after Dispose and brings them back.
 */
#include "sdk/admin/DevelopmentMonitoringFrameTelemetrySampler.h"

#include "platform/app/Application.h"
#include "platform/loop/Time.h"
#include "platform/profiling/FrameTimingManager.h"
#include "platform/profiling/ProfilerCounter.h"
#include "platform/render/Screen.h"

namespace Velmo::Ostrel::Admin {

DevelopmentMonitoringFrameTelemetrySampler::DevelopmentMonitoringFrameTelemetrySampler() {
    // Sized once for a full recorder, so that reading one needs no larger buffer later.
    _samples.reserve(RecorderCapacity);
}

Platform::ProfilerRecorder DevelopmentMonitoringFrameTelemetrySampler::StartRecorder(Platform::ProfilerCategory category,
                                                                                      std::string_view statName) {
    return Platform::ProfilerRecorder::StartNew(category, statName, RecorderCapacity);
}

void DevelopmentMonitoringFrameTelemetrySampler::EnsureRecorders() {
    using Platform::ProfilerCategory;
    using Platform::ProfilerCounter;
    // Only a recorder that is not valid is started, so a running one keeps the values it has
    // gathered.
    if (!_cpuRecorder.Valid()) _cpuRecorder = StartRecorder(ProfilerCategory::Internal, ProfilerCounter::MainThread);
    if (!_gpuRecorder.Valid()) _gpuRecorder = StartRecorder(ProfilerCategory::Render, ProfilerCounter::GpuFrameTime);
    if (!_drawCallsRecorder.Valid())
        _drawCallsRecorder = StartRecorder(ProfilerCategory::Render, ProfilerCounter::DrawCallsCount);
}

float DevelopmentMonitoringFrameTelemetrySampler::GetTargetFrameRate() {
    const int target = Platform::Application::TargetFrameRate();
    // A target of 0 or less means that no explicit rate is set. The result is always above 0,
    // which the budget division in Capture relies on.
    if (target > 0) return static_cast<float>(target);
    const double refresh = Platform::Screen::CurrentRefreshRate().Value();
    return refresh > 0 ? static_cast<float>(refresh) : 60.0f;
}

std::optional<double> DevelopmentMonitoringFrameTelemetrySampler::TryGetRecorderAverage(
    const Platform::ProfilerRecorder& recorder) {
    // No value is kept apart from an average of 0: draw calls then count as unknown, while the
    // millisecond reader turns it into 0. The check also prevents a division by zero.
    if (!recorder.Valid() || recorder.Count() == 0) return std::nullopt;
    recorder.CopyTo(_samples);
    double sum = 0;
    for (const Platform::ProfilerRecorderSample& sample : _samples) sum += static_cast<double>(sample.Value);
    return sum / static_cast<double>(_samples.size());
}

float DevelopmentMonitoringFrameTelemetrySampler::GetRecorderAverageMilliseconds(const Platform::ProfilerRecorder& recorder) {
    const std::optional<double> average = TryGetRecorderAverage(recorder);
    // The time counters are in nanoseconds: an average of 16,700,000 becomes 16.7 ms.
    return average ? static_cast<float>(*average * 1e-6) : 0.0f;
}

DevelopmentMonitoringFrameTelemetrySnapshot DevelopmentMonitoringFrameTelemetrySampler::Capture() {
    EnsureRecorders();
    DevelopmentMonitoringFrameTelemetrySnapshot snapshot;
    snapshot.TargetFrameRate = GetTargetFrameRate();
    snapshot.CpuFrameMs = GetRecorderAverageMilliseconds(_cpuRecorder);
    snapshot.GpuFrameMs = GetRecorderAverageMilliseconds(_gpuRecorder);
    // A time of 0 stands for missing here. The two times are filled separately below, so a good
    // counter average is not overwritten when only the other one is missing.
    if (snapshot.CpuFrameMs <= 0 || snapshot.GpuFrameMs <= 0) {
        const std::uint32_t n = Platform::FrameTimingManager::GetLatestTimings(FrameTimingCount, _frameTimings);
        if (n > 0) {
            const Platform::FrameTiming& latest = _frameTimings[n - 1];
            if (snapshot.CpuFrameMs <= 0) snapshot.CpuFrameMs = static_cast<float>(latest.cpuFrameTime);
            if (snapshot.GpuFrameMs <= 0) snapshot.GpuFrameMs = static_cast<float>(latest.gpuFrameTime);
        }
    }
    // Last resort for the CPU time: the frame delta in seconds, turned into milliseconds. The GPU
    // time has no such substitute and stays 0.
    if (snapshot.CpuFrameMs <= 0) snapshot.CpuFrameMs = static_cast<float>(Platform::Time::UnscaledDeltaTime() * 1000.0);
    if (const std::optional<double> draws = TryGetRecorderAverage(_drawCallsRecorder)) {
        snapshot.HasDrawCalls = true;
        // The fraction of the average is cut off: 120.9 draw calls are reported as 120.
        snapshot.DrawCalls = static_cast<std::int64_t>(*draws);
    }
    // The time one frame may take at the target rate: 60 FPS gives about 16.67 ms.
    snapshot.FrameBudgetMs = 1000.0f / snapshot.TargetFrameRate;
    return snapshot;
}

void DevelopmentMonitoringFrameTelemetrySampler::DisposeRecorders() {
    _cpuRecorder.Dispose();
    _gpuRecorder.Dispose();
    _drawCallsRecorder.Dispose();
}

void DevelopmentMonitoringFrameTelemetrySampler::Reset() {
    // Disposing first makes the recorders invalid, so that EnsureRecorders starts new ones and the
    // averages begin without the old values.
    DisposeRecorders();
    EnsureRecorders();
}

void DevelopmentMonitoringFrameTelemetrySampler::Dispose() { DisposeRecorders(); }

}  // namespace Velmo::Ostrel::Admin
