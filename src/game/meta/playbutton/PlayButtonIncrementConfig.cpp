/*
 * Builds the play-button settings from JSON through the generic record reader, which returns them
 * as a shared object.
 */
#include "game/meta/playbutton/PlayButtonIncrementConfig.h"

#include <nlohmann/json.hpp>

namespace ZuvodoRazidav::Meta::PlayButton {

std::shared_ptr<PlayButtonIncrementConfig> PlayButtonIncrementConfig::FromJson(const nlohmann::json& json) {
    return Kivo::Core::Tools::PersistentData::RecordReader::ReadShared<PlayButtonIncrementConfig>(json);
}

}  // namespace ZuvodoRazidav::Meta::PlayButton
