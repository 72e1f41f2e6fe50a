#pragma once
// The engine's battery level and status with the discharge rate tracked between the level's
// steps, beside the platform's power and thermal provider (made through the service locator when
// this is made). Main thread.

#include <memory>

#include "sdk/admin/BaseBatteryTelemetryProvider.h"
#include "sdk/admin/DevelopmentMonitoringBatterySnapshot.h"

namespace Velmo::Ostrel::Admin {

class DevelopmentMonitoringBatteryTelemetry {
public:
    DevelopmentMonitoringBatteryTelemetry();
    ~DevelopmentMonitoringBatteryTelemetry() { Dispose(); }
    DevelopmentMonitoringBatteryTelemetry(const DevelopmentMonitoringBatteryTelemetry&) = delete;
    DevelopmentMonitoringBatteryTelemetry& operator=(const DevelopmentMonitoringBatteryTelemetry&) = delete;

    // Forgets the last level sample and the rate.
    void Reset();
    DevelopmentMonitoringBatterySnapshot CaptureBatterySnapshot() const;
    // At each environment refresh.
    void UpdateDischargeRate();

    DevelopmentMonitoringPowerSnapshot CapturePowerSnapshot();
    DevelopmentMonitoringThermalSnapshot CaptureThermalSnapshot();
    void RefreshEnvironmentSnapshots();
    void Dispose();

private:
    float _lastBatteryLevel = -1;
    double _lastBatterySampleTime = -1;
    float _batteryDischargeRatePerHour = 0;
    bool _hasBatteryDischargeRate = false;
    std::unique_ptr<BaseBatteryTelemetryProvider> _platformProvider;
};

}  // namespace Velmo::Ostrel::Admin
