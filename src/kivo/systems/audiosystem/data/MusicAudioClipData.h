#pragma once
// A music asset: a playlist handed out one clip per play, wrapping round at its end.
//
// JSON: {"name": ..., "_Volume": 0..1, "_AudioClips": [clip names]} (AudioClipResources); assets
// saved under the older "_AudioClip" (one name or a list) load into the playlist. Load one with
// Platform::SettingsAssets::Load<MusicAudioClipData>(name).

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <vector>

#include "kivo/systems/audiosystem/data/AudioClipData.h"

namespace Kivo::Systems::AudioSystem::Data {

class MusicAudioClipData : public AudioClipData {
public:
    // The next clip of the playlist, or the last one again after SetChangeOnNextCall(false);
    // none, after an error line, for an empty playlist.
    std::shared_ptr<Platform::AudioClip> GetClip() override;
    void SetChangeOnNextCall(bool change) { _changeOnNextCall = change; }

    static std::shared_ptr<MusicAudioClipData> FromJson(const nlohmann::json& json);

    std::vector<std::shared_ptr<Platform::AudioClip>> AudioClips_;

private:
    int _currentIndex = -1;
    bool _changeOnNextCall = true;
};

}  // namespace Kivo::Systems::AudioSystem::Data
