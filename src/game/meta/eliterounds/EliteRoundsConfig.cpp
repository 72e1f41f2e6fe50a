/*
 * Supplies the arena's exit setting, its level filter and its reading from JSON. The exit setting
 * pairs the stored flag with the remote parameter and is decided on resolving.
 */
#include "game/meta/eliterounds/EliteRoundsConfig.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "game/config/TemplateJson.h"
#include "game/remoteconfig/GameParameters.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

namespace RecordReader = Kivo::Core::Tools::PersistentData::RecordReader;

RemoteConfig::RemoteDrivenConfig<RemoteConfig::Parameters::EliteRoundsFeatureRemoteConfig, bool>
EliteRoundsConfig::DirectlyExit() const {
    using RemoteConfig::GameParameters;
    using RemoteConfig::RemoteConfigManager;
    return {DirectlyExit_, &GameParameters::Of<&RemoteConfigManager::EliteRoundsFeature>,
            [](RemoteConfig::Parameters::EliteRoundsFeatureRemoteConfig& rc) { return rc.IsExitLeaderboardPrematurely; }};
}

bool EliteRoundsConfig::IsLevelValid(std::string_view levelId) const {
    // Without a level pool there is no list of invalid levels, so nothing is refused.
    if (!LevelConfig_) return true;
    const auto& invalid = LevelConfig_->InvalidLevels();
    return std::none_of(invalid.begin(), invalid.end(),
                        [levelId](const auto& level) { return level && level->LevelId() == levelId; });
}

std::shared_ptr<EliteRoundsConfig> EliteRoundsConfig::FromJson(const nlohmann::json& json) {
    std::shared_ptr<EliteRoundsConfig> config = RecordReader::ReadShared<EliteRoundsConfig>(json);
    // The two templates are not in the record's field list, so ReadShared does not fill them and
    // they are read separately into the finished object.
    Config::TemplateJson::ReadMember(json, "EliteRoundsPlayButton_", config->EliteRoundsPlayButton_);
    Config::TemplateJson::ReadMember(json, "Background_", config->Background_);
    return config;
}

}  // namespace ZuvodoRazidav::Meta::EliteRounds
