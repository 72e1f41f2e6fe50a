/*
 * Hands out the clips of a playlist in order, keeping its position in the asset itself, so all who
 * play the same asset advance it together.
 */
#include "kivo/systems/audiosystem/data/MusicAudioClipData.h"

#include <nlohmann/json.hpp>

#include "kivo/systems/audiosystem/data/AudioClipResources.h"
#include "platform/app/Debug.h"

namespace Kivo::Systems::AudioSystem::Data {

std::shared_ptr<Platform::AudioClip> MusicAudioClipData::GetClip() {
    if (AudioClips_.empty()) {
        Platform::Debug::LogError("MusicAudioClipData _AudioClips is null or empty");
        return nullptr;
    }
    const int count = static_cast<int>(AudioClips_.size());
    // Starting from -1 with three clips, successive calls give 0, 1, 2 and then 0 again. If the
    // first call is told not to change, it still has to leave -1 and takes 0.
    if (_changeOnNextCall)
        _currentIndex = (_currentIndex + 1) % count;
    else if (_currentIndex == -1)
        _currentIndex = 0;
    // The playlist may have been shortened since the last clip was handed out.
    if (_currentIndex >= count) _currentIndex = 0;
    // A request to repeat holds for one call only.
    _changeOnNextCall = true;
    return AudioClips_[static_cast<std::size_t>(_currentIndex)];
}

std::shared_ptr<MusicAudioClipData> MusicAudioClipData::FromJson(const nlohmann::json& json) {
    auto asset = std::make_shared<MusicAudioClipData>();
    asset->ReadCommon(json);
    // The older member is read only when the newer one is absent.
    if (auto clips = json.find("_AudioClips"); clips != json.end())
        asset->AudioClips_ = AudioClipResources::LoadList(*clips);
    else if (auto former = json.find("_AudioClip"); former != json.end())
        asset->AudioClips_ = AudioClipResources::LoadList(*former);
    if (asset->AudioClips_.empty())
        Platform::Debug::LogError("MusicAudioClipData " + asset->Name() + " has no audio clips!");
    return asset;
}

}  // namespace Kivo::Systems::AudioSystem::Data
