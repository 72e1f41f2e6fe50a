/*
 * Answers from the plain clip first and from the asset otherwise, asking the asset anew on each
 * call, so repeated GetClip calls can return different clips.
 */
#include "kivo/systems/audiosystem/AudioWrapper.h"

namespace Kivo::Systems::AudioSystem {

std::shared_ptr<Platform::AudioClip> AudioWrapper::GetClip() const {
    if (_audioClip) return _audioClip;
    if (_audioClipData) return _audioClipData->GetClip();
    return nullptr;
}

float AudioWrapper::Volume() const { return _audioClipData && !_audioClip ? _audioClipData->Volume() : 1.0f; }

std::string AudioWrapper::Name() const {
    if (_audioClip) return _audioClip->Name();
    if (_audioClipData) return _audioClipData->Name();
    return {};
}

}  // namespace Kivo::Systems::AudioSystem
