#pragma once
// One telemetry source shared by every visible overlay: made by the first consumer, disposed with
// the last. The shared snapshot is refreshed at most every 0.5 s of unscaled time, its environment
// every 2 s, and carries a version raised at each refresh; frame timings are captured at most once
// per engine frame. Main thread; process-wide.

#include <memory>

#include "sdk/admin/DevelopmentMonitoringTelemetrySnapshot.h"
#include "sdk/admin/DevelopmentMonitoringTelemetrySource.h"

namespace Velmo::Ostrel::Admin {

class DevelopmentMonitoringTelemetryCoordinator {
public:
    DevelopmentMonitoringTelemetryCoordinator() = delete;

    static constexpr float RefreshInterval = 0.5f;
    static constexpr float EnvironmentRefreshInterval = 2.0f;

    static void AcquireConsumer();
    static void ReleaseConsumer();
    static void CaptureFrameTimingsForCurrentFrame();
    // The shared snapshot, refreshed when due, and its version.
    static const DevelopmentMonitoringTelemetrySnapshot& GetLatestSnapshot(int& version);
    // A fresh snapshot without an environment refresh; the shared one stays.
    static DevelopmentMonitoringTelemetrySnapshot CaptureImmediateSnapshot();

    static int ConsumerCount() { return _consumerCount; }
    static bool HasSource() { return _source != nullptr; }
    // A fresh process's state.
    static void ResetForTests();

private:
    static void ClearState();

    static inline std::unique_ptr<DevelopmentMonitoringTelemetrySource> _source;
    static inline DevelopmentMonitoringTelemetrySnapshot _latestSnapshot;
    static inline int _consumerCount = 0;
    static inline int _version = 0;
    static inline int _lastCapturedFrameCount = -1;
    static inline float _nextRefreshTime = 0;
    static inline float _nextEnvironmentRefreshTime = 0;
};

}  // namespace Velmo::Ostrel::Admin
