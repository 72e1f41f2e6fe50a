/*
 * Fills the settings from the fields named in KIVO_READABLE_RECORD; AssetName is not among them
 * and keeps its default here.
 */
#include "game/meta/cityrush/CityRushBotConfig.h"

#include <nlohmann/json.hpp>

namespace ZuvodoRazidav::Meta::CityRush {

std::shared_ptr<CityRushBotConfig> CityRushBotConfig::FromJson(const nlohmann::json& json) {
    return Kivo::Core::Tools::PersistentData::RecordReader::ReadShared<CityRushBotConfig>(json);
}

}  // namespace ZuvodoRazidav::Meta::CityRush
