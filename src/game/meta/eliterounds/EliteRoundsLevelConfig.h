#pragma once
// The arena's replayable levels: the pool a pass starts from and the levels never replayed.
//
// JSON: {"_Levels": [level references], "_InvalidLevels": [level references]}, each reference
// written in place ({"_LevelName": ...}) or an asset name.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/LevelReference.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"

namespace ZuvodoRazidav::Config {
class LevelConfig;
}

namespace ZuvodoRazidav::Meta::EliteRounds {

class EliteRoundsLevelConfig {
public:
    using References = std::vector<std::shared_ptr<Config::LevelReference>>;

    References Levels_;
    References InvalidLevels_;

    const References& Levels() const { return Levels_; }
    const References& InvalidLevels() const { return InvalidLevels_; }

    // The editor's check against the game's level list: an error line per unset or repeated
    // entry of Levels and per game level in neither list.
    void OnValidate(const Config::LevelConfig* gameLevels) const;

    static std::shared_ptr<EliteRoundsLevelConfig> FromJson(const nlohmann::json& json);
};
KIVO_READABLE_RECORD(EliteRoundsLevelConfig, Levels_, InvalidLevels_)

}  // namespace ZuvodoRazidav::Meta::EliteRounds
