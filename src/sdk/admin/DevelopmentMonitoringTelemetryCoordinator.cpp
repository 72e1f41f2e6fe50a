/*
 * Counts consumers and keeps the shared source alive while there is at least one. Refreshes are
 * pulled, not scheduled: GetLatestSnapshot checks the clock when called and measures if the
 * interval has passed. Callers compare the returned version with the one they last saw to learn
 * whether the snapshot is new.
 */
#include "sdk/admin/DevelopmentMonitoringTelemetryCoordinator.h"

#include "platform/loop/Time.h"
#include "platform/profiling/FrameTimingManager.h"

namespace Velmo::Ostrel::Admin {

void DevelopmentMonitoringTelemetryCoordinator::ClearState() {
    _latestSnapshot = {};
    _version = 0;
    // No frame has this number, so the first capture goes ahead; the zero times below likewise
    // make the first read refresh both the snapshot and its environment.
    _lastCapturedFrameCount = -1;
    _nextRefreshTime = 0;
    _nextEnvironmentRefreshTime = 0;
}

void DevelopmentMonitoringTelemetryCoordinator::AcquireConsumer() {
    ++_consumerCount;
    if (_consumerCount != 1) return;
    _source = std::make_unique<DevelopmentMonitoringTelemetrySource>();
    _source->Reset();
    ClearState();
}

void DevelopmentMonitoringTelemetryCoordinator::ReleaseConsumer() {
    // Ignores a surplus release, which would otherwise push the count below 0 and keep the next
    // consumer from creating the source.
    if (_consumerCount < 1) return;
    --_consumerCount;
    if (_consumerCount > 0) return;
    if (_source) _source->Dispose();
    _source.reset();
    ClearState();
}

void DevelopmentMonitoringTelemetryCoordinator::CaptureFrameTimingsForCurrentFrame() {
    if (!_source) return;
    const int frame = Platform::Time::FrameCount();
    if (frame == _lastCapturedFrameCount) return;
    _lastCapturedFrameCount = frame;
    Platform::FrameTimingManager::CaptureFrameTimings();
}

const DevelopmentMonitoringTelemetrySnapshot& DevelopmentMonitoringTelemetryCoordinator::GetLatestSnapshot(int& version) {
    if (_source) {
        const float now = static_cast<float>(Platform::Time::UnscaledTime());
        if (now >= _nextRefreshTime) {
            // Tested only within a snapshot refresh, so the environment is renewed together with a
            // new version. After a full refresh at 10.0 the next snapshot is due at 10.5 and the
            // next environment at 12.0.
            const bool environmentDue = now >= _nextEnvironmentRefreshTime;
            _nextRefreshTime = now + RefreshInterval;
            if (environmentDue) _nextEnvironmentRefreshTime = now + EnvironmentRefreshInterval;
            _latestSnapshot = _source->CaptureSnapshot(environmentDue);
            ++_version;
        }
    }
    version = _version;
    return _latestSnapshot;
}

DevelopmentMonitoringTelemetrySnapshot DevelopmentMonitoringTelemetryCoordinator::CaptureImmediateSnapshot() {
    // With no source this is the cleared, all-zero snapshot.
    return _source ? _source->CaptureSnapshot(false) : _latestSnapshot;
}

void DevelopmentMonitoringTelemetryCoordinator::ResetForTests() {
    // The source's destructor disposes it.
    _source.reset();
    _consumerCount = 0;
    ClearState();
}

}  // namespace Velmo::Ostrel::Admin
