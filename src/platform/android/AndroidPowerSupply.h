#pragma once
// The kernel's power-supply entries as the simulated device reads them: the first battery supply
// ("BAT*", by name) under the device profile's powerSupplyRoot (on Linux the machine's own
// /sys/class/power_supply). Android's battery paths "/sys/class/power_supply/<battery|Battery|bms|
// main>/<entry>" read that supply's entry; without a battery every read is none. Any thread.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class AndroidPowerSupply {
public:
    AndroidPowerSupply() = delete;

    static constexpr std::string_view AndroidRoot = "/sys/class/power_supply/";

    // Android's BatteryManager status codes.
    static constexpr std::int32_t StatusUnknown = 1;
    static constexpr std::int32_t StatusCharging = 2;
    static constexpr std::int32_t StatusDischarging = 3;
    static constexpr std::int32_t StatusNotCharging = 4;
    static constexpr std::int32_t StatusFull = 5;

    // The battery supply's folder; none without an engine or a battery.
    static std::optional<std::filesystem::path> Battery();
    // The trimmed text of one of the battery's entries ("current_now", "status"), or none.
    static std::optional<std::string> ReadEntry(std::string_view entry);
    // The entry as a whole number, or none.
    static std::optional<std::int64_t> ReadInteger(std::string_view entry);
    // The whole text of a file at an Android path, as the device has it; none for a path the
    // device does not have.
    static std::optional<std::string> ReadDeviceFile(std::string_view androidPath);
    // The kernel's status text ("Charging", "Not charging", ...) as Android's status code.
    static std::int32_t StatusCode(std::string_view status);
};

}  // namespace Platform
