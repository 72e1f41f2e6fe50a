#pragma once
// The sound device of the process: the sources that have something to play, advanced once a frame
// by the engine's audio step (Initialization, UpdateAudio, right after the input step; see
// LoopPhases.h) by the frame's unscaled delta, and the output that hears them (none headless).
// A sound started in a frame therefore advances from the next frame on, by the time that passed
// since. A new engine starts it afresh. Main thread only.

#include <vector>

#include "platform/audio/AudioVoice.h"
#include "platform/audio/IAudioOutput.h"

namespace Platform {

class AudioSource;

class AudioDevice {
public:
    static AudioDevice& Current();

    AudioDevice();

    // The output to tell what is audible each frame, or nullptr for none. Not owned: whoever sets it
    // clears it before destroying it.
    void SetOutput(IAudioOutput* output) { _output = output; }

    // Engine side.
    void Advance(double unscaledDeltaSeconds);
    void Reset();

private:
    friend class AudioSource;

    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    int NextVoiceId() { return _nextVoiceId++; }

    std::vector<AudioSource*> _sources;
    std::vector<AudioVoice> _voices;  // kept for their capacity
    IAudioOutput* _output = nullptr;
    int _nextVoiceId = 1;
};

}  // namespace Platform
