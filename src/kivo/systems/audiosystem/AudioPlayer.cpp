/*
 * Each play takes a source from the free stack, or adds one to the player object, sets its volume,
 * clip and mixer group, and wraps it in an AudioPlayHandle. Timed plays also start a detached wait
 * task with its own copy of the handle; that task frees the source or stops the handle unless the
 * handle's token is cancelled first. Loops over several variations are handed to SfxLooper, which
 * starts the prepared sources in turn. All of this shares one PlayerState, which Initialize must
 * have given a scene object before a source can be created.
 */
#include "kivo/systems/audiosystem/AudioPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <string>

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/utilities/lists/StringUtilities.h"
#include "kivo/systems/audiosystem/SfxLooper.h"
#include "kivo/systems/audiosystem/data/SfxAudioClipData.h"
#include "kivo/systems/audiosystem/session/AudioSession.h"
#include "platform/app/Debug.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/DelayAwaiter.h"

namespace Kivo::Systems::AudioSystem {

namespace {

using Core::Logging::KivoLogger;
using Core::Utilities::TypeUtilities::StringUtilities;

constexpr const char* SceneObjectName = "AudioPlayer";

// The scene object and the sources are engine references that can go dead while stored here, so
// they are tested before use. The session and the mixer are kept alive by this state.
struct PlayerState {
    std::shared_ptr<Session::AudioSession> defaultSession;
    Platform::Ref<Platform::GameObject> sceneObject;
    std::shared_ptr<Platform::AudioMixer> audioMixer;
    std::vector<AudioPlayer::SourceRef> freeSources;
};

// Built on first use, so callers do not depend on the initialization order of globals.
PlayerState& State() {
    static PlayerState state;
    return state;
}

bool HasPath(std::string_view mixerGroupPath) { return !StringUtilities::IsNullOrWhitespace(mixerGroupPath); }

// A blank path leaves the source's group untouched. That gives the default output because
// FreeSourceAndDisposeHandle clears the group before a source is reused.
void ApplyMixerGroup(Platform::AudioSource& source, std::string_view mixerGroupPath) {
    if (HasPath(mixerGroupPath)) source.SetOutputAudioMixerGroup(AudioPlayer::GetMixerGroup(mixerGroupPath));
}

}  // namespace

const std::shared_ptr<Session::AudioSession>& AudioPlayer::DefaultSession() { return State().defaultSession; }

void AudioPlayer::Initialize(std::shared_ptr<Session::AudioSession> defaultSession) {
    KivoLogger::Method();
    try {
        PlayerState& state = State();
        state.defaultSession = std::move(defaultSession);
        // Pooled sources sit on the previous player object, so they must not be handed out for the
        // new one. The mixer is left as it was.
        state.freeSources.clear();
        Platform::GameObject* sceneObject = Platform::GameObject::Create(SceneObjectName);
        Platform::DontDestroyOnLoad(sceneObject);
        state.sceneObject = sceneObject;
    } catch (const std::exception& exception) {
        KivoLogger::Error("Failed to initialize AudioPlayer", nullptr, std::nullopt, &exception);
    }
}

void AudioPlayer::SetAudioMixer(std::shared_ptr<Platform::AudioMixer> audioMixer) {
    State().audioMixer = std::move(audioMixer);
}

const std::vector<AudioPlayer::SourceRef>& AudioPlayer::FreeSources() { return State().freeSources; }

Platform::GameObject* AudioPlayer::SceneObject() { return State().sceneObject.GetOrNull(); }

// The source returned is no longer in the pool; it is reused only after FreeSourceAndDisposeHandle
// puts it back. With the stack [A, B] and B destroyed, B is popped and dropped, A is returned and
// the stack ends empty.
AudioPlayer::SourceRef AudioPlayer::GetFreeSource() {
    PlayerState& state = State();
    // A source the engine destroyed while it was free cannot play again: drop it.
    while (!state.freeSources.empty()) {
        SourceRef source = state.freeSources.back();
        state.freeSources.pop_back();
        if (source) return source;
    }
    Platform::GameObject* sceneObject = state.sceneObject.GetOrNull();
    if (!sceneObject)
        throw Platform::InvalidOperationException("AudioPlayer has no live player object: Initialize it first.");
    auto* source = sceneObject->AddComponent<Platform::AudioSource>();
    source->SetPlayOnAwake(false);
    return source;
}

// The reset restores what the play methods take for granted. PlayOneTime, for example, never turns
// looping off, so a source coming from PlayLooped would repeat its clip without the SetLoop(false)
// here.
void AudioPlayer::FreeSourceAndDisposeHandle(const SourceRef& source, const AudioPlayHandle* audioPlayHandle) {
    if (!source) return;
    source->Stop();
    source->SetVolume(1);
    source->SetPitch(1);
    source->SetClip(nullptr);
    source->SetLoop(false);
    source->SetOutputAudioMixerGroup(nullptr);
    std::vector<SourceRef>& freeSources = State().freeSources;
    // A source listed twice would be handed to two plays at once, the second cutting off the
    // first.
    if (std::find(freeSources.begin(), freeSources.end(), source) == freeSources.end()) freeSources.push_back(source);
    if (audioPlayHandle) audioPlayHandle->DisposeCancellation();
}

void AudioPlayer::PlayAudioClipOnSource(Platform::AudioSource& source, std::shared_ptr<Platform::AudioClip> audioClip,
                                        std::string_view mixerGroupPath) {
    // Clip and group are set before Play so that the sound starts on the right output.
    source.SetClip(std::move(audioClip));
    ApplyMixerGroup(source, mixerGroupPath);
    source.Play();
}

AudioPlayHandle AudioPlayer::PlayOneTime(const AudioWrapper& audioWrapper, std::string_view mixerGroupPath) {
    SourceRef source = GetFreeSource();
    source->SetVolume(audioWrapper.Volume());
    // Asked for only once per play: on an asset, GetClip moves on to the next clip, so a second
    // call could give a length that belongs to another clip.
    std::shared_ptr<Platform::AudioClip> clip = audioWrapper.GetClip();
    if (!clip) {
        Platform::Debug::LogError("AudioClipData " + audioWrapper.Name() + " has no clip");
        // No handle exists yet, so the source has to be returned here or it would be lost to the
        // pool.
        FreeSourceAndDisposeHandle(source, nullptr);
        return {};
    }
    // Read before the clip is moved into the source, which leaves this pointer empty.
    const double length = clip->LengthSeconds();
    AudioPlayHandle handle(source, true);
    PlayAudioClipOnSource(*source, std::move(clip), mixerGroupPath);
    Log("PlayOneTime", source.GetOrNull());
    WaitAndFreeSourceAndDisposeHandle(source, length, handle).Forget();
    return handle;
}

// The parameters are taken by value because the coroutine outlives the call that starts it. A 2
// second clip at half time scale is waited for during 4 real seconds.
Platform::Task<> AudioPlayer::WaitAndFreeSourceAndDisposeHandle(SourceRef source, double audioClipLength,
                                                                 AudioPlayHandle audioPlayHandle) {
    try {
        co_await Platform::Delay(audioClipLength, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update,
                                 audioPlayHandle.CancellationToken());
    } catch (const Platform::OperationCanceledException&) {
        // Stopped: Stop has given the source back already.
        co_return;
    }
    FreeSourceAndDisposeHandle(source, &audioPlayHandle);
}

// No wait task is started: the source stays out of the pool until the handle is stopped.
AudioPlayHandle AudioPlayer::PlayLooped(const AudioWrapper& audioWrapper, std::string_view mixerGroupPath) {
    SourceRef source = GetFreeSource();
    source->SetVolume(audioWrapper.Volume());
    source->SetLoop(true);
    PlayAudioClipOnSource(*source, audioWrapper.GetClip(), mixerGroupPath);
    Log("PlayLooped", source.GetOrNull());
    return AudioPlayHandle(source, false);
}

AudioPlayHandle AudioPlayer::PlaySfxLooped(const std::shared_ptr<Data::SfxAudioClipData>& sfx,
                                           std::string_view mixerGroupPath,
                                           Core::Types::Optional::OptionalValue<float> duration) {
    if (!sfx) throw Platform::ArgumentNullException("sfx");
    const std::size_t count = sfx->SoundVariations().size();
    if (count == 0) {
        Platform::Debug::LogError("SfxAudioClipData " + sfx->Name() + " has no sound variations");
        return {};
    }
    // A single variation can use the source's own looping. Several need one source each and a
    // looper to switch between them, so three variations take three sources from the pool.
    if (count > 1) return PlayVariationsLooped(*sfx, mixerGroupPath, duration);
    AudioPlayHandle handle = PlayLooped(AudioWrapper(sfx), mixerGroupPath);
    if (duration.HasValue()) WaitAndStopHandle(handle, duration.Value()).Forget();
    return handle;
}

// Only prepares the sources; none sounds until the looper starts it.
AudioPlayHandle AudioPlayer::PlayVariationsLooped(const Data::SfxAudioClipData& sfx, std::string_view mixerGroupPath,
                                                  Core::Types::Optional::OptionalValue<float> duration) {
    const auto& variations = sfx.SoundVariations();
    AudioPlayHandle::Sources sources(static_cast<int>(variations.size()));
    for (int i = 0; i < sources.Length(); ++i) {
        SourceRef source = GetFreeSource();
        source->SetVolume(sfx.Volume());
        // Looping keeps a variation sounding until the looper stops it before starting the next
        // one.
        source->SetLoop(true);
        source->SetClip(variations[static_cast<std::size_t>(i)]);
        ApplyMixerGroup(*source, mixerGroupPath);
        LogSfx("PlaySfxLooped variation", source.GetOrNull());
        sources[i] = source;
    }
    AudioPlayHandle handle(sources);
    // The sources must all be filled in by now, since the looper copies them from the handle. The
    // temporary may die at the end of this statement because its coroutine runs on a copy.
    SfxLooper(handle).PlayLooped();
    if (duration.HasValue()) WaitAndStopHandle(handle, duration.Value()).Forget();
    return handle;
}

Platform::Task<> AudioPlayer::WaitAndStopHandle(AudioPlayHandle handle, double duration) {
    try {
        co_await Platform::Delay(duration, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update,
                                 handle.CancellationToken());
    } catch (const Platform::OperationCanceledException&) {
        // Cancelled before the time was up, so there is nothing left to stop.
        co_return;
    }
    // A handle stopped meanwhile ignores this.
    handle.Stop();
}

// A null result does not prevent the play: ApplyMixerGroup passes it on and the source plays
// without a group.
std::shared_ptr<Platform::AudioMixerGroup> AudioPlayer::GetMixerGroup(std::string_view mixerGroupPath) {
    const std::shared_ptr<Platform::AudioMixer>& mixer = State().audioMixer;
    if (!mixer) {
        Platform::Debug::LogError("No audio mixer set in AudioPlayer while setting " + std::string(mixerGroupPath));
        return nullptr;
    }
    std::vector<std::shared_ptr<Platform::AudioMixerGroup>> groups = mixer->FindMatchingGroups(mixerGroupPath);
    if (groups.empty()) {
        Platform::Debug::LogError(
            fmt::format("No audio mixer group found for path {0} in {1}", mixerGroupPath, mixer->Name()));
        return nullptr;
    }
    return groups.front();
}

#ifdef ENABLE_AUDIO_PLAYER_LOGGING
namespace {
// "<message>: <the source's clip>", so a reader of the log hears what played.
void LogPlay(std::string_view message, const Platform::AudioSource* audioSource) {
    const Platform::AudioClip* clip = audioSource ? audioSource->Clip().get() : nullptr;
    KivoLogger::Info(clip ? fmt::format("{0}: {1}", message, clip->Name()) : std::string(message), audioSource,
                     Platform::Color{1, 0, 0, 1});
}
}  // namespace
#endif

// Does nothing unless ENABLE_AUDIO_PLAYER_LOGGING is defined; the attributes keep the unused
// parameters from raising warnings in that case.
void AudioPlayer::Log([[maybe_unused]] std::string_view message,
                      [[maybe_unused]] const Platform::AudioSource* audioSource) {
#ifdef ENABLE_AUDIO_PLAYER_LOGGING
    LogPlay(message, audioSource);
#endif
}

void AudioPlayer::LogSfx([[maybe_unused]] std::string_view message,
                         [[maybe_unused]] const Platform::AudioSource* audioSource) {
#ifdef ENABLE_AUDIO_PLAYER_LOGGING
    LogPlay(message, audioSource);
#endif
}

}  // namespace Kivo::Systems::AudioSystem
