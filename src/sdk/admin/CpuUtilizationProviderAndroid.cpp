/*
 * Measures CPU use as the difference between two samples of process CPU time and wall time. Each
 * query samples both clocks, compares them with the stored pair and then replaces it, so the
 * result covers the time since the previous query. Reset makes the next query a new baseline.
 */
#include "sdk/admin/CpuUtilizationProviderAndroid.h"

#include <algorithm>

#include "platform/android/AndroidProcess.h"
#include "platform/app/SystemInfo.h"

namespace Velmo::Ostrel::Admin {

void CpuUtilizationProviderAndroid::Reset() {
    // The stored times can stay, since they aren't read until a new baseline has overwritten them.
    _hasSample = false;
    _hasUtilization = false;
    _cpuUtilizationPercent = 0;
}

bool CpuUtilizationProviderAndroid::TryGetCpuUtilization(float& percent) {
    RefreshCpuUtilization();
    percent = _cpuUtilizationPercent;
    return _hasUtilization;
}

void CpuUtilizationProviderAndroid::Dispose() {
    _processClass.reset();
    _systemClockClass.reset();
}

void CpuUtilizationProviderAndroid::EnsureState() {
    if (!_processClass) _processClass.emplace(Platform::AndroidProcess::ClassName);
    if (!_systemClockClass) _systemClockClass.emplace(Platform::AndroidProcess::SystemClockClassName);
}

float CpuUtilizationProviderAndroid::Utilization(std::int64_t cpuDeltaMs, std::int64_t wallDeltaMs, int processors) {
    // For example, 400 ms of CPU time over 1000 ms on 8 processors is 400 / 8000, or 5 percent.
    const double capacity = static_cast<double>(wallDeltaMs) * std::max(1, processors);
    return static_cast<float>(std::clamp(static_cast<double>(cpuDeltaMs) / capacity * 100.0, 0.0, 100.0));
}

void CpuUtilizationProviderAndroid::RefreshCpuUtilization() {
    EnsureState();
    const std::int64_t cpu = _processClass->CallStatic<std::int64_t>("getElapsedCpuTime");
    const std::int64_t wall = _systemClockClass->CallStatic<std::int64_t>("elapsedRealtime");
    if (!_hasSample) {
        _lastProcessCpuTimeMs = cpu;
        _lastElapsedRealtimeMs = wall;
        _hasSample = true;
        _hasUtilization = false;
        _cpuUtilizationPercent = 0;
        return;
    }
    const std::int64_t cpuDelta = cpu - _lastProcessCpuTimeMs;
    const std::int64_t wallDelta = wall - _lastElapsedRealtimeMs;
    _lastProcessCpuTimeMs = cpu;
    _lastElapsedRealtimeMs = wall;
    // This also keeps Utilization from dividing by zero.
    _hasUtilization = wallDelta >= 1;
    _cpuUtilizationPercent = _hasUtilization ? Utilization(cpuDelta, wallDelta, Platform::SystemInfo::ProcessorCount()) : 0;
}

}  // namespace Velmo::Ostrel::Admin
