/*
 * Holds the screenshot tool's settings: FromJson fills an object from the settings asset's JSON,
 * and Instance hands out the shared one that the button and the capturer read. Languages and their
 * level lists are stored as two parallel arrays, which LanguageDict joins by index on each call.
 */
#include "sdk/admin/ScreenShotData.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/object/Exceptions.h"
#include "sdk/core/internal/SettingsAssetReader.h"
#include "sdk/core/internal/SettingsAssetSlot.h"

namespace Velmo::Ostrel::Admin {

namespace {
Core::Internal::SettingsAssetSlot<ScreenShotData>& Slot() {
    static Core::Internal::SettingsAssetSlot<ScreenShotData> slot("ScreenShotData", "ScreenShotData.json");
    return slot;
}
}  // namespace

// Spare values are ignored, while a key without a value throws before anything is joined. A
// repeated key keeps its first place but takes the last value: keys 1, 2, 1 with values "1", "2",
// "3,4" give 1 with "3,4", then 2 with "2".
std::vector<std::pair<GameData::Language, std::string>> ScreenShotData::LanguageDict() const {
    if (LanguageValues.size() < LanguageKeys.size())
        throw Platform::ArgumentException("ScreenShotData has fewer LanguageValues than LanguageKeys.");
    std::vector<std::pair<GameData::Language, std::string>> dict;
    for (std::size_t i = 0; i < LanguageKeys.size(); ++i) {
        auto same = std::find_if(dict.begin(), dict.end(), [&](const auto& entry) { return entry.first == LanguageKeys[i]; });
        if (same != dict.end())
            same->second = LanguageValues[i];
        else
            dict.emplace_back(LanguageKeys[i], LanguageValues[i]);
    }
    return dict;
}

std::shared_ptr<ScreenShotData> ScreenShotData::FromJson(const nlohmann::json& json) {
    Core::Internal::SettingsAssetReader reader(json);
    auto data = std::make_shared<ScreenShotData>();
    data->SetName("ScreenShotData");
    ScreenShotData& d = *data;
    reader.Read("ReloadTime", d.ReloadTime);
    reader.Read("SecondsBeforeScreenShot", d.SecondsBeforeScreenShot);
    reader.Read("MenuSceneName", d.MenuSceneName);
    reader.Read("GameSceneName", d.GameSceneName);
    // Without this entry the list stays empty, and the capturer falls back to its default sizes.
    // An entry lacking width or height makes at() throw.
    if (const nlohmann::json* resolutions = reader.Find("Resolutions"))
        for (const nlohmann::json& entry : resolutions->get_ref<const nlohmann::json::array_t&>())
            d.Resolutions.push_back({entry.at("width").get<int>(), entry.at("height").get<int>()});
    if (const nlohmann::json* keys = reader.Find("LanguageKeys"))
        for (const nlohmann::json& key : keys->get_ref<const nlohmann::json::array_t&>())
            d.LanguageKeys.push_back(static_cast<GameData::Language>(key.get<int>()));
    reader.Read("LanguageValues", d.LanguageValues);
    return data;
}

const ScreenShotData& ScreenShotData::Instance() { return Slot().Get(); }

}  // namespace Velmo::Ostrel::Admin
