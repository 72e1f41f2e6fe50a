#pragma once
// The process's share of the machine's CPU on Android: Process.getElapsedCpuTime over
// SystemClock.elapsedRealtime between two queries, divided by the logical processors. None on the
// first query after a reset, nor for less than 1 ms of wall time. Main thread.

#include <cstdint>
#include <optional>

#include "platform/android/AndroidJavaClass.h"
#include "sdk/admin/BaseCpuUtilizationProvider.h"

namespace Velmo::Ostrel::Admin {

class CpuUtilizationProviderAndroid : public BaseCpuUtilizationProvider {
public:
    void Reset() override;
    bool TryGetCpuUtilization(float& percent) override;
    void Dispose() override;

    // The utilization of cpuDelta over wallDelta on that many processors (at least 1), clamped.
    static float Utilization(std::int64_t cpuDeltaMs, std::int64_t wallDeltaMs, int processors);

private:
    void EnsureState();
    void RefreshCpuUtilization();

    std::optional<Platform::AndroidJavaClass> _processClass;
    std::optional<Platform::AndroidJavaClass> _systemClockClass;
    std::int64_t _lastProcessCpuTimeMs = 0;
    std::int64_t _lastElapsedRealtimeMs = 0;
    bool _hasSample = false;
    bool _hasUtilization = false;
    float _cpuUtilizationPercent = 0;
};

}  // namespace Velmo::Ostrel::Admin
