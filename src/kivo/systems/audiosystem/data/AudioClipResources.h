#pragma once
// Audio clips of the clip assets: WAV files under the resource folder of the read-only data
// ("<read-only data>/Resources/<name>"), named in the assets' JSON as texts, or null for an empty
// entry.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Kivo::Systems::AudioSystem::Data {

class AudioClipResources {
public:
    // The clip, or nullptr after an error line on the console when the name is not a resource
    // name (empty, absolute, climbing out with ".."), the file is missing or it is not a readable
    // WAV: one bad clip leaves the rest of its asset playable.
    static std::shared_ptr<Platform::AudioClip> Load(std::string_view name);

    // A JSON list of clip names (null entries give nullptr); a single name or null counts as a
    // one-entry list. Anything else is refused with FormatException.
    static std::vector<std::shared_ptr<Platform::AudioClip>> LoadList(const nlohmann::json& json);
};

}  // namespace Kivo::Systems::AudioSystem::Data
