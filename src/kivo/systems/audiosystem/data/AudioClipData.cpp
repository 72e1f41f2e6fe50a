/*
 * Reads the fields that music and effect assets share, before their FromJson functions read their
 * own.
 */
#include "kivo/systems/audiosystem/data/AudioClipData.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

#include "platform/object/Exceptions.h"

namespace Kivo::Systems::AudioSystem::Data {

void AudioClipData::ReadCommon(const nlohmann::json& json) {
    // Checked first because json.value would throw the JSON library's own type error on a
    // non-object.
    if (!json.is_object()) throw Platform::FormatException("A clip asset must be a JSON object.");
    SetName(json.value("name", std::string()));
    Volume_ = json.value("_Volume", 1.0f);
    if (!std::isfinite(Volume_)) throw Platform::FormatException("The clip asset's _Volume is not a number.");
}

}  // namespace Kivo::Systems::AudioSystem::Data
