/*
 * Answers questions about the device from three sources: the running engine's profile, the battery
 * entries of AndroidPowerSupply and the standard library's processor count. The profile getters
 * look the engine up on each call and fall back to an empty, zero or false value without one. The
 * unique identifier is the one answer remembered between calls, under a mutex.
 */
#include "platform/app/SystemInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <random>
#include <thread>

#include "platform/android/AndroidPowerSupply.h"
#include "platform/app/Engine.h"
#include "platform/io/KeptValue.h"

namespace Platform {

namespace fs = std::filesystem;

namespace {

std::string MakeIdentifier() {
    std::random_device random;
    std::string id;
    // Each of the four draws gives eight digits; the zero padding keeps the total at 32, as 0x1a2b
    // becomes "00001a2b".
    for (int i = 0; i < 4; ++i) id += fmt::format("{0:08x}", static_cast<std::uint32_t>(random()));
    return id;
}

}  // namespace

std::string SystemInfo::DeviceModel() {
    const Engine* engine = Engine::TryInstance();
    return engine ? engine->Options().device.model : std::string();
}

std::string SystemInfo::OperatingSystem() {
    const Engine* engine = Engine::TryInstance();
    return engine ? engine->Options().device.operatingSystem : std::string();
}

int SystemInfo::SystemMemorySize() {
    const Engine* engine = Engine::TryInstance();
    return engine ? static_cast<int>(engine->Options().device.totalMemory * 1024) : 0;
}

bool SystemInfo::IsTablet() {
    const Engine* engine = Engine::TryInstance();
    return engine && engine->Options().device.tablet;
}

std::string SystemInfo::GraphicsDeviceVendor() {
    const Engine* engine = Engine::TryInstance();
    return engine ? engine->Options().device.graphicsDeviceVendor : std::string();
}

std::string SystemInfo::GraphicsDeviceName() {
    const Engine* engine = Engine::TryInstance();
    return engine ? engine->Options().device.graphicsDeviceName : std::string();
}

std::string SystemInfo::DeviceUniqueIdentifier() {
    const Engine* engine = Engine::TryInstance();
    if (!engine) return {};
    if (!engine->Options().device.uniqueIdentifier.empty()) return engine->Options().device.uniqueIdentifier;
    // One identifier per data folder; the last one asked for is remembered.
    static std::mutex mutex;
    static fs::path folder;
    static std::string identifier;
    std::lock_guard lock(mutex);
    const fs::path& data = engine->Options().persistentDataPath;
    // The emptiness test matters for an empty data path, which equals the initial folder: without
    // it the first call would return an empty string. An identifier made for an empty path lives
    // in memory only, until another folder is asked for.
    if (identifier.empty() || folder != data) {
        identifier = data.empty() ? MakeIdentifier() : IO::KeptValue::Get(data / "device_id", &MakeIdentifier, "The device's identifier");
        // Set after the identifier is obtained, so an exception from Get leaves the remembered
        // pair matching.
        folder = data;
    }
    return identifier;
}

float SystemInfo::BatteryLevel() {
    const std::optional<std::int64_t> capacity = AndroidPowerSupply::ReadInteger("capacity");
    // Zero is a valid charge and gives 0, not -1. A capacity of 87 gives 0.87, and readings above
    // 100 count as 100.
    if (!capacity || *capacity < 0) return -1;
    return static_cast<float>(std::min<std::int64_t>(*capacity, 100)) / 100.0f;
}

BatteryStatus SystemInfo::BatteryStatus() {
    const std::optional<std::string> status = AndroidPowerSupply::ReadEntry("status");
    if (!status) return BatteryStatus::Unknown;
    // In the cases below, BatteryStatus before :: names the enum although this method has the same
    // name, because that lookup ignores functions.
    switch (AndroidPowerSupply::StatusCode(*status)) {
        case AndroidPowerSupply::StatusCharging: return BatteryStatus::Charging;
        case AndroidPowerSupply::StatusDischarging: return BatteryStatus::Discharging;
        case AndroidPowerSupply::StatusNotCharging: return BatteryStatus::NotCharging;
        case AndroidPowerSupply::StatusFull: return BatteryStatus::Full;
        default: return BatteryStatus::Unknown;
    }
}

// hardware_concurrency() may return 0 when the count is not known.
int SystemInfo::ProcessorCount() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

}  // namespace Platform
