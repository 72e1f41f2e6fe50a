#include "game/ingame/itembar/ItemBarConfig.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "platform/object/Exceptions.h"

namespace ZuvodoRazidav::InGame::ItemBar {

std::shared_ptr<ItemBarConfig> ItemBarConfig::FromJson(const nlohmann::json& json) {
    auto config = Kivo::Core::Tools::PersistentData::RecordReader::ReadShared<ItemBarConfig>(json);
    // A NaN size would scale every collect particle to NaN.
    if (!std::isfinite(config->CollectParticleMinSize_))
        throw Platform::FormatException("_CollectParticleMinSize is not a finite number.");
    return config;
}

}  // namespace ZuvodoRazidav::InGame::ItemBar
