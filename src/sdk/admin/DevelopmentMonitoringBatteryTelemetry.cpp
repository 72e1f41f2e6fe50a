/*
 * Derives the battery's drain rate from the moments its reported level steps down, and hands out
 * battery, power and thermal readings. UpdateDischargeRate compares the current level with a
 * remembered sample and stores the rate; CaptureBatterySnapshot pairs that stored rate with a
 * fresh level and status, so the rate is only as new as the last update. Power and thermal calls
 * go to the platform provider and give default snapshots when there is none, as after Dispose.
 */
#include "sdk/admin/DevelopmentMonitoringBatteryTelemetry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/app/Application.h"
#include "platform/app/SystemInfo.h"
#include "platform/loop/Time.h"
#include "sdk/core/internal/ReflectionHelper.h"

namespace Velmo::Ostrel::Admin {

namespace {
// The tolerance is relative, one part in a million of the larger value, with a tiny absolute floor
// so that two values at zero also count as equal.
bool NearlyEqual(float a, float b) {
    const float difference = std::fabs(a - b);
    return difference < std::max(std::fabs(a), std::fabs(b)) * 1e-6f ||
           difference < std::numeric_limits<float>::min() * 8.0f;
}
}  // namespace

DevelopmentMonitoringBatteryTelemetry::DevelopmentMonitoringBatteryTelemetry()
    : _platformProvider(Core::Internal::ReflectionHelper::GetServiceInstance<BaseBatteryTelemetryProvider>()) {}

void DevelopmentMonitoringBatteryTelemetry::Reset() {
    _lastBatteryLevel = -1;
    _lastBatterySampleTime = -1;
    _batteryDischargeRatePerHour = 0;
    _hasBatteryDischargeRate = false;
}

DevelopmentMonitoringBatterySnapshot DevelopmentMonitoringBatteryTelemetry::CaptureBatterySnapshot() const {
    DevelopmentMonitoringBatterySnapshot snapshot;
    snapshot.StatusText = Platform::BatteryStatusName(Platform::SystemInfo::BatteryStatus());
    const float level = Platform::SystemInfo::BatteryLevel();
    // A negative level means no reading: the snapshot leaves with its status text but with
    // IsAvailable false.
    if (level < 0) return snapshot;
    snapshot.IsAvailable = true;
    snapshot.LevelPercent = level * 100.0f;
    snapshot.HasDischargeRate = _hasBatteryDischargeRate;
    snapshot.DischargeRatePerHour = _batteryDischargeRatePerHour;
    return snapshot;
}

void DevelopmentMonitoringBatteryTelemetry::UpdateDischargeRate() {
    const float level = Platform::SystemInfo::BatteryLevel();
    if (Platform::Application::IsEditor() || level < 0) {
        _hasBatteryDischargeRate = false;
        return;
    }
    const double now = Platform::Time::RealtimeSinceStartup();
    const Platform::BatteryStatus status = Platform::SystemInfo::BatteryStatus();
    const auto remember = [&] {
        _lastBatterySampleTime = now;
        _lastBatteryLevel = level;
    };
    if (status == Platform::BatteryStatus::Charging || status == Platform::BatteryStatus::Full) {
        // The sample keeps following the level here, so the first drop on battery is not averaged
        // over the time spent charging.
        remember();
        _hasBatteryDischargeRate = false;
        return;
    }
    // A negative time marks that there is no sample yet; the first reading only sets the start of
    // the measurement.
    if (_lastBatterySampleTime < 0) {
        remember();
        return;
    }
    // An unchanged level must not move the sample: the rate needs the whole time between two steps
    // of the level.
    if (NearlyEqual(level, _lastBatteryLevel)) return;
    if (level > _lastBatteryLevel) {
        remember();
        _hasBatteryDischargeRate = false;
        return;
    }
    if (!(now > _lastBatterySampleTime)) return;
    // Levels are fractions and times are seconds: a fall from 0.80 to 0.79 in 360 seconds is 1
    // percent in a tenth of an hour, so 10 percent per hour.
    _batteryDischargeRatePerHour =
        static_cast<float>((_lastBatteryLevel - level) * 100.0 * 3600.0 / (now - _lastBatterySampleTime));
    _hasBatteryDischargeRate = true;
    remember();
}

DevelopmentMonitoringPowerSnapshot DevelopmentMonitoringBatteryTelemetry::CapturePowerSnapshot() {
    return _platformProvider ? _platformProvider->GetPowerSnapshot() : DevelopmentMonitoringPowerSnapshot{};
}

DevelopmentMonitoringThermalSnapshot DevelopmentMonitoringBatteryTelemetry::CaptureThermalSnapshot() {
    return _platformProvider ? _platformProvider->GetThermalSnapshot() : DevelopmentMonitoringThermalSnapshot{};
}

void DevelopmentMonitoringBatteryTelemetry::RefreshEnvironmentSnapshots() {
    if (_platformProvider) _platformProvider->Refresh();
}

void DevelopmentMonitoringBatteryTelemetry::Dispose() {
    if (!_platformProvider) return;
    _platformProvider->Dispose();
    _platformProvider.reset();
}

}  // namespace Velmo::Ostrel::Admin
