#pragma once
// The screenshot tool's settings asset "ScreenShotData" (Resources/ScreenShotData.json), read on
// first use and kept. JSON: one member per field; Resolutions a list of {"width", "height"},
// LanguageKeys a list of language numbers, LanguageValues their comma-separated level lists; a
// missing member keeps the default below.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/object/Object.h"
#include "sdk/gamedata/Language.h"

namespace Velmo::Ostrel::Admin {

struct ScreenShotResolution {
    int width = 0;
    int height = 0;

    static ScreenShotResolution Create(int width, int height) { return {width, height}; }
    bool operator==(const ScreenShotResolution&) const = default;
};

class ScreenShotData : public Platform::Object {
public:
    float ReloadTime = 0.5f;
    float SecondsBeforeScreenShot = 3;
    std::string MenuSceneName = "Menu";
    std::string GameSceneName = "Game";
    std::vector<ScreenShotResolution> Resolutions;
    std::vector<GameData::Language> LanguageKeys;
    std::vector<std::string> LanguageValues;

    // Each key with the value at its index, in key order (a repeated key keeps its last value,
    // in its first place); throws ArgumentException when the values are fewer than the keys.
    std::vector<std::pair<GameData::Language, std::string>> LanguageDict() const;

    static std::shared_ptr<ScreenShotData> FromJson(const nlohmann::json& json);
    static const ScreenShotData& Instance();
};

}  // namespace Velmo::Ostrel::Admin
