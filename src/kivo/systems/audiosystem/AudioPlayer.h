#pragma once
// The engine layer's audio service: plays clips on a pool of audio sources that all sit on one
// scene object, "AudioPlayer", kept across scene loads. A play is once (the source goes back to
// the pool after the clip's length of scaled game time), looped (until stopped), or a looped
// sound effect whose variations sound one after another in shuffled order, optionally for a fixed
// duration. Every play returns an AudioPlayHandle.
//
// The pool starts empty, grows by one source whenever no free one is left and never shrinks; the
// source given back last is taken first. Plays made here ignore the audio session's switches:
// only the session applies them. Initialize must run before any play; a play without a live
// player object throws InvalidOperationException. Main thread only; the waits resume in the
// Update phase.

#include <memory>
#include <string_view>
#include <vector>

#include "kivo/core/types/optional/OptionalValue.h"
#include "kivo/systems/audiosystem/AudioPlayHandle.h"
#include "kivo/systems/audiosystem/AudioWrapper.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/task/Task.h"

namespace Kivo::Systems::AudioSystem {

namespace Data {
class SfxAudioClipData;
}
namespace Session {
class AudioSession;
}

class AudioPlayer {
public:
    using SourceRef = AudioPlayHandle::SourceRef;

    // The session of a SessionSfxData played without one; set by Initialize.
    static const std::shared_ptr<Session::AudioSession>& DefaultSession();

    // Once at start-up: keeps the session and makes the player's object. A failure is logged,
    // never thrown. Called again (a new engine), it starts over with an empty pool.
    static void Initialize(std::shared_ptr<Session::AudioSession> defaultSession);
    static void SetAudioMixer(std::shared_ptr<Platform::AudioMixer> audioMixer);

    // An empty or white-space mixer-group path means the default output.
    static AudioPlayHandle PlayOneTime(const AudioWrapper& audioWrapper, std::string_view mixerGroupPath = {});
    static AudioPlayHandle PlayLooped(const AudioWrapper& audioWrapper, std::string_view mixerGroupPath = {});
    // Duration in seconds of scaled game time. A null asset throws ArgumentNullException.
    static AudioPlayHandle PlaySfxLooped(const std::shared_ptr<Data::SfxAudioClipData>& sfx,
                                         std::string_view mixerGroupPath = {},
                                         Core::Types::Optional::OptionalValue<float> duration = {});

    // The free sources, the top of the stack last.
    static const std::vector<SourceRef>& FreeSources();
    // The player's object, or nullptr before Initialize or once it is gone.
    static Platform::GameObject* SceneObject();

    // ---- inner steps, shared with the handle and the looper

    static SourceRef GetFreeSource();
    // Stops and resets a live source, puts it back on the stack (once) and finishes the handle
    // when one is given. A source the engine destroyed is left alone, and so is the handle.
    static void FreeSourceAndDisposeHandle(const SourceRef& source, const AudioPlayHandle* audioPlayHandle);
    static void PlayAudioClipOnSource(Platform::AudioSource& source, std::shared_ptr<Platform::AudioClip> audioClip,
                                      std::string_view mixerGroupPath);
    static Platform::Task<> WaitAndFreeSourceAndDisposeHandle(SourceRef source, double audioClipLength,
                                                              AudioPlayHandle audioPlayHandle);
    static Platform::Task<> WaitAndStopHandle(AudioPlayHandle handle, double duration);
    // The first group of the mixer matching the path; none after an error line when there is no
    // mixer or no such group.
    static std::shared_ptr<Platform::AudioMixerGroup> GetMixerGroup(std::string_view mixerGroupPath);

private:
    static AudioPlayHandle PlayVariationsLooped(const Data::SfxAudioClipData& sfx, std::string_view mixerGroupPath,
                                                Core::Types::Optional::OptionalValue<float> duration);
    static void Log(std::string_view message, const Platform::AudioSource* audioSource);
    static void LogSfx(std::string_view message, const Platform::AudioSource* audioSource);
};

}  // namespace Kivo::Systems::AudioSystem
