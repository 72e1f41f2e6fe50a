#pragma once
// What the audio player plays: a plain audio clip or a clip asset, exactly one of the two, made
// from either by conversion.

#include <memory>
#include <string>
#include <type_traits>

#include "kivo/systems/audiosystem/data/AudioClipData.h"
#include "platform/audio/AudioClip.h"

namespace Kivo::Systems::AudioSystem {

class AudioWrapper {
public:
    AudioWrapper(std::shared_ptr<Platform::AudioClip> audioClip) : _audioClip(std::move(audioClip)) {}
    template <typename T>
        requires std::is_base_of_v<Data::AudioClipData, T>
    AudioWrapper(std::shared_ptr<T> audioClipData) : _audioClipData(std::move(audioClipData)) {}

    // The plain clip, else the asset's next clip, else none.
    std::shared_ptr<Platform::AudioClip> GetClip() const;
    // 1 for a plain clip, else the asset's volume.
    float Volume() const;
    // The clip's or the asset's name; empty when neither is set.
    std::string Name() const;

private:
    std::shared_ptr<Platform::AudioClip> _audioClip;
    std::shared_ptr<Data::AudioClipData> _audioClipData;
};

}  // namespace Kivo::Systems::AudioSystem
