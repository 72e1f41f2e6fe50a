#pragma once
// A recording of the telemetry over a chosen number of unscaled seconds: fed one snapshot per
// frame, it keeps maxima, totals and every CPU frame time, and when the time is up (or it is
// stopped) condenses them into a result with averages over all samples and the 1% low frame rate.
// A new recording keeps the last result until it finishes. Main thread.

#include <cstdint>
#include <vector>

#include "sdk/admin/DevelopmentMonitoringRecordingResult.h"
#include "sdk/admin/DevelopmentMonitoringTelemetrySnapshot.h"

namespace Velmo::Ostrel::Admin {

class DevelopmentMonitoringRecorder {
public:
    bool IsRecording() const { return _isRecording; }
    bool HasResult() const { return _hasResult; }
    const DevelopmentMonitoringRecordingResult& LastResult() const { return _lastResult; }
    // Duration less the elapsed unscaled time, never below 0; 0 when not recording.
    float RemainingSeconds() const;

    void StartRecording(float durationSeconds);
    void FeedSnapshot(const DevelopmentMonitoringTelemetrySnapshot& snapshot);
    void StopRecording();
    void FinishRecording();

    // The mean of the slowest 1% of the frame times (at least one) as a rate; 0 below 2 times.
    // Sorts the times.
    static float ComputeOnePercentLowFps(std::vector<float>& frameTimes);

private:
    static double Now();

    bool _isRecording = false;
    float _startTime = 0;
    float _duration = 0;
    std::int32_t _sampleCount = 0;
    float _maxCpuFrameMs = 0;
    float _maxGpuFrameMs = 0;
    float _maxPowerWatts = 0;
    float _maxCpuTemp = 0;
    std::int64_t _maxDrawCalls = 0;
    float _maxCpuUtilization = 0;
    double _totalCpuFrameMs = 0;
    double _totalGpuFrameMs = 0;
    double _totalPowerWatts = 0;
    double _totalCpuTemp = 0;
    std::int64_t _totalDrawCalls = 0;
    double _totalCpuUtilization = 0;
    std::vector<float> _frameTimes;
    DevelopmentMonitoringRecordingResult _lastResult;
    bool _hasResult = false;
};

}  // namespace Velmo::Ostrel::Admin
