#include "game/meta/cityrush/CityRushEventConfig.h"

#include <nlohmann/json.hpp>

namespace ZuvodoRazidav::Meta::CityRush {

std::shared_ptr<CityRushEventConfig> CityRushEventConfig::FromJson(const nlohmann::json& json) {
    return Kivo::Core::Tools::PersistentData::RecordReader::ReadShared<CityRushEventConfig>(json);
}

}  // namespace ZuvodoRazidav::Meta::CityRush
