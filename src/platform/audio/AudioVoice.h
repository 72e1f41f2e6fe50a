#pragma once
// One sound that is audible now: a source's clip or one of its one-shots, as the output is told
// about it each frame. The id is new for every start, so an output can tell a restart from a sound
// that goes on.

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"

namespace Platform {

struct AudioVoice {
    int id = 0;
    std::shared_ptr<const AudioClip> clip;
    // Seconds into the clip.
    double time = 0;
    // The source's volume, times the volume scale of a one-shot; mute is separate.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    std::shared_ptr<const AudioMixerGroup> group;
};

}  // namespace Platform
