#include "platform/app/SystemInfo.h"

#include <fmt/format.h>

#include <filesystem>
#include <mutex>
#include <random>

#include "platform/app/Debug.h"
#include "platform/app/Engine.h"
#include "platform/io/File.h"

namespace Platform {

namespace fs = std::filesystem;

namespace {

std::string MakeIdentifier() {
    std::random_device random;
    std::string id;
    for (int i = 0; i < 4; ++i) id += fmt::format("{0:08x}", static_cast<std::uint32_t>(random()));
    return id;
}

std::string Trimmed(const std::string& text) {
    const std::size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

// The identifier kept in the file, or a new one put there.
std::string KeptIdentifier(const fs::path& file) {
    try {
        if (IO::File::Exists(file)) {
            std::string kept = Trimmed(IO::File::ReadAllText(file));
            if (!kept.empty()) return kept;
        }
    } catch (const std::exception& e) {
        Debug::LogError(fmt::format("The device's identifier cannot be read from {0}: {1}", file.string(), e.what()));
    }
    std::string made = MakeIdentifier();
    fs::path temporary = file;
    temporary += ".tmp";
    try {
        IO::File::WriteAllBytes(temporary, made + "\n");
        fs::rename(temporary, file);
    } catch (const std::exception& e) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        Debug::LogError(fmt::format("The device's identifier cannot be kept in {0}: {1}", file.string(), e.what()));
    }
    return made;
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
        identifier = data.empty() ? MakeIdentifier() : KeptIdentifier(data / "device_id");
        folder = data;
    }
    return identifier;
}

}  // namespace Platform
