/*
 * Runs a recording as a small state machine: StartRecording clears the running figures,
 * FeedSnapshot adds to them, and FinishRecording turns them into the last result. The end is
 * reached either by a snapshot that arrives once the time is up or by StopRecording. No timer runs
 * here, so without further snapshots an expired recording stays open, with 0 seconds remaining,
 * until it is stopped.
 */
#include "sdk/admin/DevelopmentMonitoringRecorder.h"

#include <algorithm>
#include <cmath>

#include "platform/loop/Time.h"

namespace Velmo::Ostrel::Admin {

double DevelopmentMonitoringRecorder::Now() { return Platform::Time::UnscaledTime(); }

float DevelopmentMonitoringRecorder::RemainingSeconds() const {
    if (!_isRecording) return 0;
    return std::max(0.0f, _duration - static_cast<float>(Now() - _startTime));
}

// Starting during a recording drops the figures gathered so far without producing a result from
// them.
void DevelopmentMonitoringRecorder::StartRecording(float durationSeconds) {
    _isRecording = true;
    _startTime = static_cast<float>(Now());
    _duration = durationSeconds;
    _sampleCount = 0;
    _maxCpuFrameMs = _maxGpuFrameMs = _maxPowerWatts = _maxCpuTemp = _maxCpuUtilization = 0;
    _maxDrawCalls = 0;
    _totalCpuFrameMs = _totalGpuFrameMs = _totalPowerWatts = _totalCpuTemp = _totalCpuUtilization = 0;
    _totalDrawCalls = 0;
    _frameTimes.clear();
}

void DevelopmentMonitoringRecorder::FeedSnapshot(const DevelopmentMonitoringTelemetrySnapshot& snapshot) {
    if (!_isRecording) return;
    // The snapshot that finds the time used up ends the recording and is not counted. With a
    // duration of 10, one fed 9.9 s after the start is a sample, and one fed at 10.0 s is not.
    if (Now() - _startTime >= _duration) {
        FinishRecording();
        return;
    }
    ++_sampleCount;
    _frameTimes.push_back(snapshot.CpuFrameMs);
    const float watts = snapshot.Environment.Power.Watts;
    const float temperature = snapshot.Environment.Thermal.CpuTemperatureCelsius;
    _maxCpuFrameMs = std::max(_maxCpuFrameMs, snapshot.CpuFrameMs);
    _maxGpuFrameMs = std::max(_maxGpuFrameMs, snapshot.GpuFrameMs);
    // A snapshot without draw calls adds nothing here but still counts as a sample: two readings
    // of 100 among four samples average 50. CPU utilization below follows the same rule.
    if (snapshot.HasDrawCalls) {
        _maxDrawCalls = std::max(_maxDrawCalls, snapshot.DrawCalls);
        _totalDrawCalls += snapshot.DrawCalls;
    }
    if (snapshot.HasCpuUtilization) {
        _maxCpuUtilization = std::max(_maxCpuUtilization, snapshot.CpuUtilizationPercent);
        _totalCpuUtilization += snapshot.CpuUtilizationPercent;
    }
    _maxPowerWatts = std::max(_maxPowerWatts, watts);
    _maxCpuTemp = std::max(_maxCpuTemp, temperature);
    _totalCpuFrameMs += snapshot.CpuFrameMs;
    _totalGpuFrameMs += snapshot.GpuFrameMs;
    _totalPowerWatts += watts;
    _totalCpuTemp += temperature;
}

void DevelopmentMonitoringRecorder::StopRecording() {
    // Without this test a second stop would overwrite the finished result with a longer duration
    // and, as the frame times are gone by then, a 1% low of 0.
    if (_isRecording) FinishRecording();
}

float DevelopmentMonitoringRecorder::ComputeOnePercentLowFps(std::vector<float>& frameTimes) {
    if (frameTimes.size() < 2) return 0;
    std::sort(frameTimes.begin(), frameTimes.end());
    // Ascending order puts the slowest frames last, and the count is rounded up: 50 times give 1
    // frame, 250 give 3. If those 3 average 40 ms, the result is 1000 / 40 = 25.
    const std::size_t k = std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(static_cast<double>(frameTimes.size()) * 0.01)));
    double sum = 0;
    for (std::size_t i = frameTimes.size() - k; i < frameTimes.size(); ++i) sum += frameTimes[i];
    const double average = sum / static_cast<double>(k);
    return average > 0 ? static_cast<float>(1000.0 / average) : 0.0f;
}

void DevelopmentMonitoringRecorder::FinishRecording() {
    _isRecording = false;
    const double elapsed = Now() - _startTime;
    const int n = _sampleCount;
    // At least 1, so a recording stopped before its first sample yields averages of 0 instead of
    // dividing by zero.
    const double d = std::max(1, n);
    DevelopmentMonitoringRecordingResult& result = _lastResult;
    result.DurationSeconds = static_cast<float>(elapsed);
    result.SampleCount = n;
    // Counts samples per elapsed second, so 600 samples in 10 s give 60; it is a frame rate as
    // long as one snapshot is fed per frame. The floor of 1 ms guards a stop right after the
    // start.
    result.AvgFps = static_cast<float>(n / std::max(elapsed, 0.001));
    // Has to come before the times are cleared below, and may reorder them because nothing reads
    // them afterwards.
    result.OnePercentLowFps = ComputeOnePercentLowFps(_frameTimes);
    result.AvgCpuFrameMs = static_cast<float>(_totalCpuFrameMs / d);
    result.MaxCpuFrameMs = _maxCpuFrameMs;
    result.AvgGpuFrameMs = static_cast<float>(_totalGpuFrameMs / d);
    result.MaxGpuFrameMs = _maxGpuFrameMs;
    result.AvgPowerWatts = static_cast<float>(_totalPowerWatts / d);
    result.MaxPowerWatts = _maxPowerWatts;
    result.AvgCpuTemp = static_cast<float>(_totalCpuTemp / d);
    result.MaxCpuTemp = _maxCpuTemp;
    // Integer division drops the fraction: a total of 1001 over 2 samples gives 500.
    result.AvgDrawCalls = _totalDrawCalls / std::max(1, n);
    result.MaxDrawCalls = _maxDrawCalls;
    result.AvgCpuUtilization = static_cast<float>(_totalCpuUtilization / d);
    result.MaxCpuUtilization = _maxCpuUtilization;
    _hasResult = true;
    _frameTimes.clear();
}

}  // namespace Velmo::Ostrel::Admin
