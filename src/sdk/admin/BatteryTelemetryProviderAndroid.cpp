/*
 * Turns Android battery data into two cached snapshots, which the getters hand out unchanged until
 * the next Refresh. Refresh first makes sure the battery manager and its constants are there, then
 * takes one battery intent and derives both power and temperature from it. Power comes from the
 * kernel files or the manager's current properties, with the intent giving the voltage and charge
 * state. The setup has to succeed before the capture methods run, because they use the manager and
 * the status constants.
 */
#include "sdk/admin/BatteryTelemetryProviderAndroid.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "platform/android/AndroidBatteryManager.h"
#include "platform/android/AndroidPowerSupply.h"
#include "platform/app/Debug.h"
#include "platform/lang/NumberParse.h"
#include "sdk/android/NativeBridgeAndroid.h"

namespace Velmo::Ostrel::Admin {

namespace {

using Mode = DevelopmentMonitoringPowerMode;

void Warn(std::string_view what, const std::exception& e) {
    Platform::Debug::LogWarning("[BatteryTelemetryProviderAndroid] " + std::string(what) + e.what());
}

// The sign is dropped, so -2500000 gives 2.5 W; the direction of flow is told by the mode instead.
std::optional<float> MicrowattsToWatts(double value) { return static_cast<float>(std::fabs(value) / 1000000.0); }

std::optional<float> CurrentFileMilliAmps(double value) { return BatteryTelemetryProviderAndroid::TryConvertCurrentMilliAmps(value); }

std::optional<int> VoltageFileMilliVolts(double value) {
    double volts = std::fabs(value);
    // Large readings are taken as microvolts: 3850000 becomes 3850 mV, while 3850 stays as it is.
    if (volts >= 100000) volts /= 1000;
    // Casting a double beyond the int range is undefined, so such a value counts as no reading.
    if (!(volts < static_cast<double>(std::numeric_limits<int>::max()))) return std::nullopt;
    return static_cast<int>(std::nearbyint(volts));
}

// A missing intent or a negative status leaves the direction open, so the mode is the plain
// LiveReading.
Mode LiveMode(const BatteryTelemetryProviderAndroid::BatteryIntentSnapshot& intent, bool charging) {
    if (!intent.HasIntent || intent.Status < 0) return Mode::LiveReading;
    return charging ? Mode::LiveReadingCharging : Mode::LiveReadingDischarging;
}

}  // namespace

template <typename T>
std::optional<T> BatteryTelemetryProviderAndroid::TryReadBatteryValue(std::span<const std::string_view> paths,
                                                                     std::optional<T> (*normalize)(double)) {
    for (std::string_view path : paths) {
        const std::optional<std::string> text = Platform::AndroidPowerSupply::ReadDeviceFile(path);
        if (!text) continue;
        const std::optional<double> value = Platform::NumberParse::TryParseDouble(*text, Platform::NumberStyles::Float);
        // The first finite number ends the search even when normalize rejects it, so a current
        // file holding 0 gives none without trying the later paths.
        if (value && std::isfinite(*value)) return normalize(*value);
    }
    return std::nullopt;
}

std::optional<float> BatteryTelemetryProviderAndroid::TryConvertCurrentMilliAmps(double value) {
    // Android reports an unsupported property as one of these two values, depending on the app's
    // target level.
    if (value == 0 || value == static_cast<double>(std::numeric_limits<std::int32_t>::min())) return std::nullopt;
    double current = std::fabs(value);
    // The size decides the unit: -850000 becomes 850 mA, while 850 is kept as milliamperes.
    if (current >= 10000) current /= 1000;
    if (!(current > 0)) return std::nullopt;
    return static_cast<float>(current);
}

// Safe to repeat on each Refresh: what is already held is kept, and what failed is tried again.
// Exceptions from the constant reads below pass to Refresh, which logs them.
void BatteryTelemetryProviderAndroid::EnsureAndroidState() {
    try {
        if (_batteryManager.IsNull())
            _batteryManager = Android::NativeBridgeAndroid::Context().Call<Platform::AndroidJavaObject>(
                "getSystemService", Platform::AndroidBatteryManager::ServiceName);
        if (!_batteryManagerClass) _batteryManagerClass.emplace(Platform::AndroidBatteryManager::ClassName);
    } catch (const std::exception& e) {
        Warn("Failed to init BatteryManager: ", e);
        return;
    }
    // Zero marks the property ids as not read yet.
    if (_batteryPropertyCurrentNow == 0) {
        _batteryPropertyCurrentNow = _batteryManagerClass->GetStatic<std::int32_t>("BATTERY_PROPERTY_CURRENT_NOW");
        _batteryPropertyCurrentAvg = _batteryManagerClass->GetStatic<std::int32_t>("BATTERY_PROPERTY_CURRENT_AVERAGE");
    }
    if (!_batteryStatusConstantsInitialized) {
        _batteryStatusCharging = _batteryManagerClass->GetStatic<std::int32_t>("BATTERY_STATUS_CHARGING");
        _batteryStatusFull = _batteryManagerClass->GetStatic<std::int32_t>("BATTERY_STATUS_FULL");
        // Set last, so that an exception in either read leaves it false and the next Refresh reads
        // both again.
        _batteryStatusConstantsInitialized = true;
    }
}

void BatteryTelemetryProviderAndroid::Refresh() {
    try {
        EnsureAndroidState();
    } catch (const std::exception& e) {
        Warn("Failed to init BatteryManager: ", e);
    }
    if (_batteryManager.IsNull() || !_batteryStatusConstantsInitialized) {
        // Both snapshots are cleared so that older readings don't pass for current ones.
        _cachedPowerSnapshot = {};
        _cachedThermalSnapshot = {};
        return;
    }
    const BatteryIntentSnapshot intent = RegisterBatteryIntent();
    try {
        _cachedPowerSnapshot = CaptureAndroidPowerSnapshot(intent);
    } catch (const std::exception& e) {
        // A power failure stays in this part; the temperature below is still taken from the same
        // intent.
        Warn("Error reading power: ", e);
        _cachedPowerSnapshot = {};
    }
    _cachedThermalSnapshot = CaptureAndroidThermalSnapshot(intent);
}

BatteryTelemetryProviderAndroid::BatteryIntentSnapshot BatteryTelemetryProviderAndroid::RegisterBatteryIntent() {
    try {
        Platform::AndroidJavaObject filter(std::string("android.content.IntentFilter"),
                                           Platform::AndroidBatteryManager::ActionBatteryChanged);
        // With a null receiver nothing is subscribed: the call just returns the last sticky
        // battery broadcast, so there is nothing to unregister.
        Platform::AndroidJavaObject intent = Android::NativeBridgeAndroid::Context().Call<Platform::AndroidJavaObject>(
            "registerReceiver", nullptr, filter);
        filter.Dispose();
        if (intent.IsNull()) return {};
        BatteryIntentSnapshot snapshot;
        snapshot.HasIntent = true;
        // The -1 defaults mark absent extras; the later checks (voltage above 0, status from 0,
        // temperature above 0) filter them out.
        snapshot.VoltageMillivolts = intent.Call<std::int32_t>("getIntExtra", "voltage", -1);
        snapshot.Status = intent.Call<std::int32_t>("getIntExtra", "status", -1);
        snapshot.TemperatureTenthsCelsius = intent.Call<std::int32_t>("getIntExtra", "temperature", -1);
        return snapshot;
    } catch (const std::exception& e) {
        Warn("Error reading battery intent: ", e);
        return {};
    }
}

std::optional<float> BatteryTelemetryProviderAndroid::TryReadDirectPowerWatts() {
    return TryReadBatteryValue<float>(BatteryPowerNowPaths, &MicrowattsToWatts);
}

std::optional<float> BatteryTelemetryProviderAndroid::TryResolveCurrentMilliAmps() {
    // An exception from either property skips the file fallback too and ends in Refresh as an
    // empty power snapshot.
    const std::int32_t now = _batteryManager.Call<std::int32_t>("getIntProperty", _batteryPropertyCurrentNow);
    const std::int32_t average = _batteryManager.Call<std::int32_t>("getIntProperty", _batteryPropertyCurrentAvg);
    if (std::optional<float> current = TryConvertCurrentMilliAmps(now)) return current;
    if (std::optional<float> current = TryConvertCurrentMilliAmps(average)) return current;
    return TryReadBatteryValue<float>(BatteryCurrentNowPaths, &CurrentFileMilliAmps);
}

int BatteryTelemetryProviderAndroid::ResolveVoltageMilliVolts(const BatteryIntentSnapshot& intent) {
    if (intent.HasIntent && intent.VoltageMillivolts > 0) return intent.VoltageMillivolts;
    const std::optional<int> file = TryReadBatteryValue<int>(BatteryVoltageNowPaths, &VoltageFileMilliVolts);
    // A voltage of 0 also falls back to the nominal one, so the result is always positive and a
    // known current never yields 0 W for lack of voltage.
    return file && *file > 0 ? *file : NominalLiIonVoltageMilliVolts;
}

DevelopmentMonitoringPowerSnapshot BatteryTelemetryProviderAndroid::CaptureAndroidPowerSnapshot(
    const BatteryIntentSnapshot& intent) {
    const bool statusKnown = intent.HasIntent && intent.Status >= 0;
    // A full battery counts as charging.
    const bool charging = statusKnown && (intent.Status == _batteryStatusCharging || intent.Status == _batteryStatusFull);
    DevelopmentMonitoringPowerSnapshot snapshot;
    // A reading of 0 W falls through to current times voltage. On this direct path
    // HasCurrentMilliAmps isn't set, as no current was read.
    if (const std::optional<float> watts = TryReadDirectPowerWatts(); watts && *watts > 0) {
        snapshot.Mode = LiveMode(intent, charging);
        snapshot.Watts = *watts;
        return snapshot;
    }
    const std::optional<float> milliAmps = TryResolveCurrentMilliAmps();
    if (!milliAmps) {
        // Without a current there are no watts, but the charge state is still reported if the
        // intent gave it.
        snapshot.Mode = !statusKnown ? Mode::Unavailable : charging ? Mode::Charging : Mode::Discharging;
        return snapshot;
    }
    const int milliVolts = ResolveVoltageMilliVolts(intent);
    snapshot.Mode = LiveMode(intent, charging);
    // Both factors are scaled from thousandths: 500 mA at 3800 mV is 0.5 A times 3.8 V, or 1.9 W.
    snapshot.Watts = *milliAmps / 1000.0f * (static_cast<float>(milliVolts) / 1000.0f);
    snapshot.HasCurrentMilliAmps = true;
    snapshot.CurrentMilliAmps = *milliAmps;
    return snapshot;
}

DevelopmentMonitoringThermalSnapshot BatteryTelemetryProviderAndroid::CaptureAndroidThermalSnapshot(
    const BatteryIntentSnapshot& intent) {
    DevelopmentMonitoringThermalSnapshot snapshot;
    if (!intent.HasIntent || intent.TemperatureTenthsCelsius <= 0) return snapshot;
    snapshot.Mode = DevelopmentMonitoringThermalMode::DeviceTemperature;
    // The intent counts in tenths of a degree, so 315 is 31.5 °C.
    snapshot.CpuTemperatureCelsius = static_cast<float>(intent.TemperatureTenthsCelsius) / 10.0f;
    snapshot.GpuTemperatureCelsius = snapshot.CpuTemperatureCelsius;
    return snapshot;
}

// The constants and cached snapshots stay; a later EnsureAndroidState creates the class wrapper
// again without rereading the constants.
void BatteryTelemetryProviderAndroid::Dispose() {
    _batteryManager.Dispose();
    _batteryManagerClass.reset();
}

}  // namespace Velmo::Ostrel::Admin
