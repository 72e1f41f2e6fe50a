#pragma once
// What the device says about its hardware, from the engine's device profile
// (EngineOptions::device).

#include <string>

#include "platform/app/BatteryStatus.h"

namespace Platform {

class SystemInfo {
public:
    // The model name; empty when no engine runs.
    static std::string DeviceModel();
    // Whether the device is a tablet; false when no engine runs.
    static bool IsTablet();
    // The graphics device's vendor and name; empty when no engine runs.
    static std::string GraphicsDeviceVendor();
    static std::string GraphicsDeviceName();
    // The device's unique identifier: the profile's when it sets one, else 32 lower-case hex
    // digits from the system's random source, made at the first start and kept in
    // "<data folder>/device_id", so it stays the same for every run on that data folder. A file
    // that cannot be written is reported on the console and the identifier still holds for the
    // engine's run. Empty when no engine runs. Callable from any thread.
    static std::string DeviceUniqueIdentifier();
    // The battery's charge, 0 to 1, from the device's battery (android/AndroidPowerSupply.h:
    // its capacity); -1 without a battery or an engine.
    static float BatteryLevel();
    // The battery's status from its status text; Unknown without a battery or an engine.
    static Platform::BatteryStatus BatteryStatus();
    // The operating system's description; empty when no engine runs.
    static std::string OperatingSystem();
    // The device's memory in megabytes (the profile's total memory); 0 when no engine runs.
    static int SystemMemorySize();
    // The machine's logical processors, at least 1.
    static int ProcessorCount();
};

}  // namespace Platform
