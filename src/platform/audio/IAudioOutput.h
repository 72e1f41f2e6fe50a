#pragma once
// Where sound goes. Headless there is none: sources keep their play state and the timeline records
// them. The window implements this to play through the sound card. Main thread.

#include <span>

#include "platform/audio/AudioVoice.h"

namespace Platform {

class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;
    // Once a frame, after the sources advanced: every voice audible now. A voice missing from the
    // list has stopped or is paused; a paused one comes back with the same id.
    virtual void Present(std::span<const AudioVoice> voices) = 0;
};

}  // namespace Platform
