#pragma once
// The level lists: every level of the game, the ones packaged with the build and the ones never
// mirrored. Entries are level references, by asset name or written in place; null entries are
// kept as unset.
//
// JSON: {"_Levels": [...], "_EmbeddedLevels": [...], "_UnFlippableLevels": [...]}.
// As a typed asset "LevelConfig" (the generated "Config/Levels" folder, the one the game ships):
// {"Levels": [names], "EmbeddedLevels": [names], "UnFlippableLevels": [names]}, each name a
// "LevelReference" asset of the same folder.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/config/LevelReference.h"
#include "platform/object/Object.h"

namespace ZuvodoRazidav::Config {

class LevelConfig : public Platform::Object {
public:
    using References = std::vector<std::shared_ptr<LevelReference>>;

    References Levels_;
    References EmbeddedLevels_;
    References UnFlippableLevels_;

    const References& Levels() const { return Levels_; }
    const References& EmbeddedLevels() const { return EmbeddedLevels_; }
    const References& UnFlippableLevels() const { return UnFlippableLevels_; }

    // Whether a set embedded entry's id equals the argument, ignoring case.
    bool IsEmbeddedLevel(std::string_view levelNameOrId) const;
    // The id of every set entry of Levels whose id is not empty, in order (every level, despite
    // the name: the level order's built-in order).
    std::vector<std::string> GetEmbeddedLevelIds() const;
    // The asset name of the first embedded entry whose id equals levelId ignoring case; none when
    // there is none.
    std::optional<std::string> GetEmbeddedLevelName(std::string_view levelId) const;
    // The editor's check: an error line per unset or repeated entry of Levels and EmbeddedLevels.
    void OnValidate() const;

    static std::shared_ptr<LevelConfig> FromJson(const nlohmann::json& json);
    // The typed asset the resource name reaches (its reader registered at the first call); none,
    // with an error line, when there is none.
    static std::shared_ptr<LevelConfig> LoadByName(std::string_view resourceName);
    // Hands the engine the readers of "LevelConfig" and "LevelReference" assets.
    static void RegisterAssetTypes();
};
KIVO_READABLE_RECORD(LevelConfig, Levels_, EmbeddedLevels_, UnFlippableLevels_)

}  // namespace ZuvodoRazidav::Config
