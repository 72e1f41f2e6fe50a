#include "platform/app/SystemInfo.h"

#include <fmt/format.h>

#include <filesystem>
#include <mutex>
#include <random>

#include "platform/app/Engine.h"
#include "platform/io/KeptValue.h"

namespace Platform {

namespace fs = std::filesystem;

namespace {

std::string MakeIdentifier() {
    std::random_device random;
    std::string id;
    for (int i = 0; i < 4; ++i) id += fmt::format("{0:08x}", static_cast<std::uint32_t>(random()));
    return id;
}

}  // namespace

std::string SystemInfo::DeviceModel() {
    const Engine* engine = Engine::TryInstance();
    return engine ? engine->Options().device.model : std::string();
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
    if (identifier.empty() || folder != data) {
        identifier = data.empty() ? MakeIdentifier() : IO::KeptValue::Get(data / "device_id", &MakeIdentifier, "The device's identifier");
        folder = data;
    }
    return identifier;
}

}  // namespace Platform
