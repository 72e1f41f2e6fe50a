/*
 * Builds a season from JSON in two steps: the record reader fills the fields listed in
 * KIVO_READABLE_RECORD, then the particle templates are read one by one.
 */
#include "game/meta/mushroom/MushroomEventSeasonConfig.h"

#include <nlohmann/json.hpp>

#include "game/config/TemplateJson.h"

namespace ZuvodoRazidav::Meta::Mushroom {

std::shared_ptr<MushroomEventSeasonConfig> MushroomEventSeasonConfig::FromJson(const nlohmann::json& json) {
    auto season = Kivo::Core::Tools::PersistentData::RecordReader::ReadShared<MushroomEventSeasonConfig>(json);
    // The three templates are not in the record's field list, so a new template field needs its
    // own line here.
    Config::TemplateJson::ReadMember(json, "ActivatorParticleTemplate_", season->ActivatorParticleTemplate_);
    Config::TemplateJson::ReadMember(json, "CollectParticleTemplate_", season->CollectParticleTemplate_);
    Config::TemplateJson::ReadMember(json, "ActivatorHitParticleTemplate_", season->ActivatorHitParticleTemplate_);
    return season;
}

}  // namespace ZuvodoRazidav::Meta::Mushroom
