#pragma once
// A component that plays audio clips. Headless it keeps the play state the game reads and records
// every start, end, stop, pause and resume in the AudioTimeline; with an output (IAudioOutput.h)
// the output also hears it.
//
// Play state advances in the engine's audio step (AudioDevice.h) by the frame's unscaled time times
// the pitch: a clip that does not loop ends at its length (isPlaying turns false, time goes back to
// 0), a looping one wraps. Play restarts the clip from 0 (a clip already playing is recorded as
// stopped first); PlayDelayed waits the delay, in unscaled seconds, before it starts, and counts as
// playing while it waits. PlayOneShot plays a clip beside the source's own, at the source's volume
// times volumeScale, never looping; Stop ends both. Pause holds everything that plays, UnPause
// resumes it. Setting another clip stops the one that plays.
//
// Only a source that is active and enabled plays: Play on any other logs a warning and does
// nothing, and disabling or destroying the source stops it. With playOnAwake set (the default) it
// plays its clip whenever it becomes enabled. Volume is kept in [0, 1] and pitch in [0, 3]
// (backwards play is not simulated); a non-finite value throws ArgumentException. Main thread only.

#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioTimeline.h"
#include "platform/audio/AudioVoice.h"
#include "platform/scene/Component.h"

namespace Platform {

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool Mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return _group; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { _group = std::move(group); }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }

    void Play();
    void PlayDelayed(float delay);
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();

    bool IsPlaying() const;
    // Seconds into the source's own clip.
    float Time() const { return _main ? static_cast<float>(_main->time) : 0.0f; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioDevice;

    struct Playback {
        std::shared_ptr<AudioClip> clip;
        int voiceId = 0;
        double time = 0;
        double delay = 0;  // unscaled seconds still to wait before it starts
        float volumeScale = 1;
        bool oneShot = false;
        bool paused = false;

        bool Started() const { return delay <= 0; }
    };

    // The audio step: moves everything on by unscaled seconds; false once nothing is left to play.
    bool Advance(double seconds);
    bool AdvancePlayback(Playback& playback, double seconds, bool loop);
    void AppendVoices(std::vector<AudioVoice>& voices) const;

    bool CanPlay() const;
    Playback NewPlayback(std::shared_ptr<AudioClip> clip, double delay, float volumeScale, bool oneShot);
    void StopMain();
    void SetPaused(bool paused);
    void Record(AudioTimeline::Kind kind, const Playback& playback) const;

    std::shared_ptr<AudioClip> _clip;
    std::shared_ptr<AudioMixerGroup> _group;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = true;
    std::optional<Playback> _main;
    std::vector<Playback> _oneShots;
};

}  // namespace Platform
