#pragma once
// Battery power and temperature on Android: the battery manager's current properties, the sticky
// battery intent's voltage, status and temperature, and the kernel's power-supply files, read at
// each Refresh. A power_now file above 0 gives the watts directly; else the first current that
// reads (CURRENT_NOW, CURRENT_AVERAGE, the current_now files) times the intent's voltage, the
// voltage files or 3800 mV. The battery temperature stands for the CPU's and the GPU's. Failures
// are warnings on the engine console and give all-zero snapshots for their part. Main thread.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"
#include "sdk/admin/BaseBatteryTelemetryProvider.h"

namespace Velmo::Ostrel::Admin {

class BatteryTelemetryProviderAndroid : public BaseBatteryTelemetryProvider {
public:
    static constexpr int NominalLiIonVoltageMilliVolts = 3800;
    static constexpr std::string_view BatteryCurrentNowPaths[] = {
        "/sys/class/power_supply/battery/current_now", "/sys/class/power_supply/Battery/current_now",
        "/sys/class/power_supply/bms/current_now", "/sys/class/power_supply/main/current_now"};
    static constexpr std::string_view BatteryVoltageNowPaths[] = {
        "/sys/class/power_supply/battery/voltage_now", "/sys/class/power_supply/Battery/voltage_now",
        "/sys/class/power_supply/bms/voltage_now", "/sys/class/power_supply/main/voltage_now"};
    static constexpr std::string_view BatteryPowerNowPaths[] = {"/sys/class/power_supply/battery/power_now",
                                                                "/sys/class/power_supply/Battery/power_now",
                                                                "/sys/class/power_supply/bms/power_now"};

    struct BatteryIntentSnapshot {
        bool HasIntent = false;
        std::int32_t VoltageMillivolts = 0;
        std::int32_t Status = 0;
        std::int32_t TemperatureTenthsCelsius = 0;
    };

    void Refresh() override;
    DevelopmentMonitoringPowerSnapshot GetPowerSnapshot() override { return _cachedPowerSnapshot; }
    DevelopmentMonitoringThermalSnapshot GetThermalSnapshot() override { return _cachedThermalSnapshot; }
    void Dispose() override;

    // A current property's value in milliamperes: none for 0 and the smallest int; microamperes
    // from 10000 on.
    static std::optional<float> TryConvertCurrentMilliAmps(double value);
    // The first candidate file whose trimmed text reads as a number (invariant), normalized.
    template <typename T>
    static std::optional<T> TryReadBatteryValue(std::span<const std::string_view> paths, std::optional<T> (*normalize)(double));

private:
    void EnsureAndroidState();
    BatteryIntentSnapshot RegisterBatteryIntent();
    DevelopmentMonitoringPowerSnapshot CaptureAndroidPowerSnapshot(const BatteryIntentSnapshot& intent);
    static DevelopmentMonitoringThermalSnapshot CaptureAndroidThermalSnapshot(const BatteryIntentSnapshot& intent);
    static std::optional<float> TryReadDirectPowerWatts();
    std::optional<float> TryResolveCurrentMilliAmps();
    static int ResolveVoltageMilliVolts(const BatteryIntentSnapshot& intent);

    Platform::AndroidJavaObject _batteryManager;
    std::optional<Platform::AndroidJavaClass> _batteryManagerClass;
    std::int32_t _batteryPropertyCurrentNow = 0;
    std::int32_t _batteryPropertyCurrentAvg = 0;
    std::int32_t _batteryStatusCharging = 0;
    std::int32_t _batteryStatusFull = 0;
    bool _batteryStatusConstantsInitialized = false;
    DevelopmentMonitoringPowerSnapshot _cachedPowerSnapshot;
    DevelopmentMonitoringThermalSnapshot _cachedThermalSnapshot;
};

}  // namespace Velmo::Ostrel::Admin
