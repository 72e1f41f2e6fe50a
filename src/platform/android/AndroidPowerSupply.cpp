#include "platform/android/AndroidPowerSupply.h"

#include <algorithm>
#include <array>
#include <exception>
#include <system_error>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/io/File.h"
#include "platform/lang/NumberParse.h"

namespace Platform {

namespace fs = std::filesystem;

namespace {

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::optional<std::string> ReadText(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    try {
        return IO::File::ReadAllText(file);
    } catch (const std::exception&) {
        // Some entries exist but cannot be read (no permission, the driver refuses).
        return std::nullopt;
    }
}

}  // namespace

std::optional<fs::path> AndroidPowerSupply::Battery() {
    const Engine* engine = Engine::TryInstance();
    if (!engine) return std::nullopt;
    const fs::path root = engine->Options().device.powerSupplyRoot;
    std::error_code error;
    std::vector<fs::path> batteries;
    for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error))
        if (it->path().filename().string().starts_with("BAT")) batteries.push_back(it->path());
    if (batteries.empty()) return std::nullopt;
    return *std::min_element(batteries.begin(), batteries.end());
}

std::optional<std::string> AndroidPowerSupply::ReadEntry(std::string_view entry) {
    const std::optional<fs::path> battery = Battery();
    if (!battery) return std::nullopt;
    std::optional<std::string> text = ReadText(*battery / entry);
    if (!text) return std::nullopt;
    return std::string(Trim(*text));
}

std::optional<std::int64_t> AndroidPowerSupply::ReadInteger(std::string_view entry) {
    const std::optional<std::string> text = ReadEntry(entry);
    if (!text) return std::nullopt;
    return NumberParse::TryParseInt64(*text, NumberStyles::Integer);
}

std::optional<std::string> AndroidPowerSupply::ReadDeviceFile(std::string_view androidPath) {
    if (!androidPath.starts_with(AndroidRoot)) return std::nullopt;
    const std::string_view rest = androidPath.substr(AndroidRoot.size());
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    static constexpr std::array<std::string_view, 4> names{"battery", "Battery", "bms", "main"};
    if (std::find(names.begin(), names.end(), rest.substr(0, slash)) == names.end()) return std::nullopt;
    const std::string_view entry = rest.substr(slash + 1);
    if (entry.empty() || entry.find('/') != std::string_view::npos || entry == "..") return std::nullopt;
    const std::optional<fs::path> battery = Battery();
    if (!battery) return std::nullopt;
    return ReadText(*battery / entry);
}

std::int32_t AndroidPowerSupply::StatusCode(std::string_view status) {
    if (status == "Charging") return StatusCharging;
    if (status == "Discharging") return StatusDischarging;
    if (status == "Not charging") return StatusNotCharging;
    if (status == "Full") return StatusFull;
    return StatusUnknown;
}

}  // namespace Platform
