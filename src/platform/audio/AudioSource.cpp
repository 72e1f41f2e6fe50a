/*
 * Turns play calls into playbacks, steps them through time and logs what happens to them. One slot
 * holds the playback of the source's own clip and a list holds the one-shots; both share the same
 * stepping, pausing and recording. NewPlayback creates each playback and registers the source with
 * the audio device, for which Advance and AppendVoices do the per-step work. A playback with delay
 * left is neither heard nor logged until the delay runs out.
 */
#include "platform/audio/AudioSource.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/app/Debug.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioDevice.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace Platform {

namespace {
constexpr float MaxPitch = 3;
constexpr std::size_t TypicalOneShots = 4;

// The setters call this before std::clamp, since clamp would pass NaN through and turn infinity
// into an ordinary bound.
float Checked(float value, const char* what) {
    if (!std::isfinite(value))
        throw ArgumentException(fmt::format("An audio source's {0} cannot be {1}.", what, value));
    return value;
}
}  // namespace

AudioSource::AudioSource() { _oneShots.reserve(TypicalOneShots); }

// Register was handed a raw pointer to this source, so it is withdrawn before the object goes.
AudioSource::~AudioSource() { AudioDevice::Current().Unregister(this); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == _clip) return;
    StopMain();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) { _volume = std::clamp(Checked(volume, "volume"), 0.0f, 1.0f); }

void AudioSource::SetPitch(float pitch) { _pitch = std::clamp(Checked(pitch, "pitch"), 0.0f, MaxPitch); }

bool AudioSource::CanPlay() const {
    if (IsActiveAndEnabled()) return true;
    Debug::LogWarning(
        fmt::format("Can not play a disabled audio source ({0}).", GetGameObject() ? GetGameObject()->Name() : Name()));
    return false;
}

// The initializer follows the field order of Playback: 0 is the start time and the last false
// means not paused, so a sound started after Pause plays at once. A delayed playback gets its
// Started entry later, from AdvancePlayback.
AudioSource::Playback AudioSource::NewPlayback(std::shared_ptr<AudioClip> clip, double delay, float volumeScale,
                                               bool oneShot) {
    Playback playback{std::move(clip), AudioDevice::Current().NextVoiceId(), 0, delay, volumeScale, oneShot, false};
    if (playback.Started()) Record(AudioTimeline::Kind::Started, playback);
    AudioDevice::Current().Register(this);
    return playback;
}

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(float delay) {
    if (!CanPlay()) return;
    // The old playback stops before the clip is checked, so a call without a valid clip still ends
    // the source's own sound. One-shots go on.
    StopMain();
    if (!Object::IsValid(_clip.get())) return;  // nothing to play; the source stays silent
    // A negative, NaN or infinite delay becomes 0, an immediate start.
    _main = NewPlayback(_clip, std::isfinite(delay) ? std::max(0.0f, delay) : 0.0, 1, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!CanPlay()) return;
    if (!Object::IsValid(clip.get())) {
        Debug::LogError("PlayOneShot was called with a null AudioClip.");
        return;
    }
    // The scale has no upper limit: at volume 0.5, a scale of 2 gives a voice volume of 1.
    const float scale = std::max(0.0f, Checked(volumeScale, "one-shot volume scale"));
    _oneShots.push_back(NewPlayback(std::move(clip), 0, scale, true));
}

// A playback still waiting out its delay has logged no start, so it gets no Stopped entry either.
void AudioSource::StopMain() {
    if (_main && _main->Started()) Record(AudioTimeline::Kind::Stopped, *_main);
    _main.reset();
}

void AudioSource::Stop() {
    StopMain();
    // One-shots are created with delay 0, so they need no Started check here.
    for (const Playback& playback : _oneShots) Record(AudioTimeline::Kind::Stopped, playback);
    _oneShots.clear();
    AudioDevice::Current().Unregister(this);
}

void AudioSource::SetPaused(bool paused) {
    auto change = [this, paused](Playback& playback) {
        if (playback.paused == paused) return;
        playback.paused = paused;
        if (playback.Started()) Record(paused ? AudioTimeline::Kind::Paused : AudioTimeline::Kind::UnPaused, playback);
    };
    if (_main) change(*_main);
    for (Playback& playback : _oneShots) change(playback);
}

void AudioSource::Pause() { SetPaused(true); }
void AudioSource::UnPause() { SetPaused(false); }

bool AudioSource::IsPlaying() const {
    if (_main && !_main->paused) return true;
    return std::any_of(_oneShots.begin(), _oneShots.end(), [](const Playback& playback) { return !playback.paused; });
}

void AudioSource::OnEnable() {
    if (_playOnAwake && Object::IsValid(_clip.get())) Play();
}

void AudioSource::OnDisable() { Stop(); }

// Returns whether the playback goes on. With a delay of 0.25 and a step of 1, the delay falls to
// -0.75, so the sound starts and plays the remaining 0.75 seconds, times the pitch, within this
// same step.
bool AudioSource::AdvancePlayback(Playback& playback, double seconds, bool loop) {
    if (playback.paused) return true;
    if (!playback.Started()) {
        playback.delay -= seconds;
        if (!playback.Started()) return true;
        seconds = -playback.delay;  // the part of the frame after the delay ran out
        playback.delay = 0;
        Record(AudioTimeline::Kind::Started, playback);
    }
    playback.time += seconds * _pitch;
    const double length = playback.clip->LengthSeconds();
    if (playback.time < length) return true;
    // fmod keeps the overshoot: at length 2, a time of 2.5 wraps to 0.5. A clip of zero length
    // ends even when looping, because fmod by 0 gives NaN.
    if (loop && length > 0) {
        playback.time = std::fmod(playback.time, length);
        return true;
    }
    Record(AudioTimeline::Kind::Ended, playback);
    return false;
}

bool AudioSource::Advance(double seconds) {
    if (_main && !AdvancePlayback(*_main, seconds, _loop)) _main.reset();
    std::erase_if(_oneShots,
                  [this, seconds](Playback& playback) { return !AdvancePlayback(playback, seconds, false); });
    return _main || !_oneShots.empty();
}

void AudioSource::AppendVoices(std::vector<AudioVoice>& voices) const {
    auto append = [&](const Playback& playback, bool loop) {
        // Muted voices are still listed, with their flag set; only paused and waiting ones are
        // left out.
        if (playback.paused || !playback.Started()) return;
        voices.push_back(AudioVoice{playback.voiceId, playback.clip, playback.time, _volume * playback.volumeScale,
                                    _pitch, loop, _mute, _group});
    };
    if (_main) append(*_main, _loop);
    for (const Playback& playback : _oneShots) append(playback, false);
}

void AudioSource::Record(AudioTimeline::Kind kind, const Playback& playback) const {
    AudioTimeline::Entry entry;
    entry.kind = kind;
    if (Engine* engine = Engine::TryInstance()) {
        entry.frame = engine->TimeData().frameCount;
        entry.time = engine->TimeData().unscaledTime;
    }
    entry.source = GetGameObject() ? GetGameObject()->Name() : Name();
    entry.clip = playback.clip->Name();
    entry.volume = _volume * playback.volumeScale;
    entry.pitch = _pitch;
    entry.oneShot = playback.oneShot;
    AudioTimeline::Record(std::move(entry));
}

}  // namespace Platform
