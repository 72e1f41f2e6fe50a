#pragma once
// The small value with which screens, widgets and components name a sound effect to play in an
// audio session, optionally after a delay.

#include <memory>

namespace Kivo::Systems::AudioSystem::Data {
class SfxAudioClipData;
}

namespace Kivo::Systems::AudioSystem::Session {

class AudioSession;

struct SessionSfxData {
    // The effect to play; may be unset.
    std::shared_ptr<Data::SfxAudioClipData> Sfx;
    // Seconds of scaled game time to wait before playing; 0 or less plays at once.
    float Delay = 0.0f;

    bool Exists() const { return Sfx != nullptr; }

    // Plays the effect once in `session`, or in the player's default session when none is given
    // (the player must be initialized then). After Delay (not cancellable) the session's effect
    // switch is read when the wait ends. Without an effect it logs an attention line and plays
    // nothing. No pitch combo on this path. A delayed play keeps the session alive until it plays.
    void PlayInSession(const std::shared_ptr<AudioSession>& session = nullptr) const;
};

}  // namespace Kivo::Systems::AudioSystem::Session
