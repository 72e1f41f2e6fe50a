/*
 * Keeps the looped music in step with the music switch, while effects are only checked against
 * theirs at the moment of the call. NewMusic, StopMusic and SetMusicIsEnabled all work through
 * PlayCurrentMusic and StopMusicHandle, the two methods that touch the music handle. The asset is
 * stored whatever the switch says, so turning music on later finds it.
 */
#include "kivo/systems/audiosystem/session/AudioSession.h"

#include "kivo/systems/audiosystem/AudioPlayer.h"
#include "kivo/systems/audiosystem/data/MusicAudioClipData.h"
#include "kivo/systems/audiosystem/data/SfxAudioClipData.h"

namespace Kivo::Systems::AudioSystem::Session {

AudioSession::AudioSession(AudioSessionState sessionState)
    : _sfxEnabled(sessionState.SfxEnabled), _musicEnabled(sessionState.MusicEnabled) {}

void AudioSession::NewMusic(std::shared_ptr<Data::MusicAudioClipData> music, bool advanceToNext) {
    _currentMusic = std::move(music);
    if (!_musicEnabled) return;
    // The old handle has to be stopped first: PlayCurrentMusic overwrites the field, and the old
    // loop could then no longer be reached from here.
    StopMusicHandle();
    if (!advanceToNext && _currentMusic) _currentMusic->SetChangeOnNextCall(false);
    PlayCurrentMusic();
}

void AudioSession::StopMusic() {
    _currentMusic.reset();
    StopMusicHandle();
}

AudioPlayHandle AudioSession::PlaySfx(const std::shared_ptr<Data::SfxAudioClipData>& sfx) {
    if (!_sfxEnabled) return {};
    return AudioPlayer::PlayOneTime(AudioWrapper(sfx));
}

void AudioSession::SetMusicIsEnabled(bool enabled) {
    if (enabled == _musicEnabled) return;
    _musicEnabled = enabled;
    if (enabled)
        PlayCurrentMusic();
    else
        StopMusicHandle();
    // Raised last, so a subscriber that asks the session finds the new state.
    SessionStateDidChange.Invoke(GetSessionState());
}

void AudioSession::SetSfxIsEnabled(bool enabled) {
    _sfxEnabled = enabled;
    SessionStateDidChange.Invoke(GetSessionState());
}

void AudioSession::PlayCurrentMusic() {
    // No current music (never given, or given none): nothing to play.
    if (!_currentMusic) return;
    _musicAudioHandle = AudioPlayer::PlayLooped(AudioWrapper(_currentMusic));
}

void AudioSession::StopMusicHandle() {
    if (!_musicAudioHandle.HasValue()) return;
    const AudioPlayHandle handle = _musicAudioHandle.Value();
    // Emptied before the stop, so a nested call would return at the check above.
    _musicAudioHandle = {};
    handle.Stop();
    handle.Dispose();
}

}  // namespace Kivo::Systems::AudioSystem::Session
