/*
 * Turns three device readings into one weighted number and sorts it into a tier.
 * CalculateScoreInternal gathers the readings and looks the graphics chip up in ChipTable under
 * the text ChipKey builds. GetDeviceClass takes the number through Score() and compares it with
 * two limits. Both read their settings through Usable() and make no checks of their own.
 */
#include "sdk/core/tools/DeviceClassifierAndroid.h"

#include <cstdint>
#include <exception>
#include <optional>

#include "platform/android/AppDeviceClassifier.h"
#include "platform/app/SystemInfo.h"
#include "platform/resources/Resources.h"
#include "sdk/android/NativeBridgeAndroid.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/DeviceClassificationConfig.h"
#include "sdk/tools/OstrelJson.h"

namespace Velmo::Ostrel::Tools {

namespace {

// The search resumes behind the inserted text, so a replacement is never matched again. The
// pattern must not be empty: it would match everywhere and the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

DeviceClassifierAndroid::DeviceClassifierAndroid() : _classifier(Platform::AppDeviceClassifier::ClassName) {}

std::string DeviceClassifierAndroid::ChipKey(const std::string& vendor, const std::string& name) {
    std::string chip = name;
    // Vendor "V" and name "X (TM) 7 MC4" give "V X 7 MP4".
    ReplaceAll(chip, " MC", " MP");
    ReplaceAll(chip, " (TM)", "");
    return vendor + " " + chip;
}

std::map<std::string, float> DeviceClassifierAndroid::ChipTable() {
    try {
        const std::optional<std::string> text = Platform::Resources::LoadText(TiersResource);
        if (!text) return {};
        return OstrelJson::Deserialize<std::map<std::string, float>>(*text);
    } catch (const std::exception& e) {
        Core::Log::Warning(Core::Internal::Tag::DATA, std::string("The chip table cannot be read: ") + e.what());
        return {};
    }
}

double DeviceClassifierAndroid::CalculateScoreInternal() {
    const DeviceClassificationConfig::AndroidConfig config = DeviceClassificationConfig::Read().Usable().androidConfig;
    const float memory = _classifier.Call<float>("GetTotalMemory", Android::NativeBridgeAndroid::Context());
    const std::int32_t api = _classifier.Call<std::int32_t>("GetAPILevel");
    const std::map<std::string, float> table = ChipTable();
    const auto chip = table.find(ChipKey(Platform::SystemInfo::GraphicsDeviceVendor(), Platform::SystemInfo::GraphicsDeviceName()));
    const float chipScore = chip == table.end() ? 50.0f : chip->second;
    // No part is capped. With the default settings, a chip score of 50, memory 4 and API level 28
    // give 20 + 15 + 24 = 59, while memory 12 alone would add 45.
    const float score = chipScore * config.gpuCoefficient +
                        memory / config.memoryUpperBound * 100.0f * config.memoryCoefficient +
                        static_cast<float>(api) / 35.0f * 100.0f * config.apiLevelCoefficient;
    return static_cast<double>(score);
}

DeviceClass DeviceClassifierAndroid::GetDeviceClass() {
    const double score = Score();
    const std::vector<float> thresholds = DeviceClassificationConfig::Read().Usable().androidConfig.tierThresholds;
    // A score equal to a limit belongs to the better tier: with 50 and 75, a score of 50 is Tier2
    // and 75 is Tier1.
    if (score < thresholds[0]) return DeviceClass::Tier3;
    if (score < thresholds[1]) return DeviceClass::Tier2;
    return DeviceClass::Tier1;
}

}  // namespace Velmo::Ostrel::Tools
