#pragma once
// The game-wide switchboard of sound: a music switch, a sound-effect switch, the current music
// asset and the handle of the music that plays now. Music and effects played through the session
// obey its switches; plays made directly through AudioPlayer do not. A music handle is held only
// while music is on, and it always belongs to the current music asset. Main thread only.

#include <memory>

#include "kivo/core/tools/persistentdata/PersistentRecord.h"
#include "kivo/core/types/optional/OptionalValue.h"
#include "kivo/systems/audiosystem/AudioPlayHandle.h"
#include "platform/object/Event.h"

namespace Kivo::Systems::AudioSystem::Data {
class MusicAudioClipData;
class SfxAudioClipData;
}  // namespace Kivo::Systems::AudioSystem::Data

namespace Kivo::Systems::AudioSystem::Session {

class AudioSession {
public:
    // The two switches as the game stores them: a JSON object with exactly these two members.
    struct AudioSessionState {
        bool MusicEnabled = true;
        bool SfxEnabled = true;

        AudioSessionState() = default;
        AudioSessionState(bool musicEnabled, bool sfxEnabled) : MusicEnabled(musicEnabled), SfxEnabled(sfxEnabled) {}
        bool operator==(const AudioSessionState&) const = default;
    };

    // Raised by the two switch setters with the switches after the change.
    Platform::Event<AudioSessionState> SessionStateDidChange;

    explicit AudioSession(AudioSessionState sessionState);

    // Makes `music` current (also while music is off) and, when music is on, plays it looped in
    // place of the old music, restarting it when it is the same asset. With advanceToNext false
    // the asset hands out the clip it handed out last.
    void NewMusic(std::shared_ptr<Data::MusicAudioClipData> music, bool advanceToNext);
    // Forgets the current music and stops its handle.
    void StopMusic();
    // Plays `sfx` once while effects are on (the switch read now); the empty handle otherwise.
    AudioPlayHandle PlaySfx(const std::shared_ptr<Data::SfxAudioClipData>& sfx);

    // A change only: the same value does nothing and raises nothing. Off stops the music and
    // keeps the asset current; on plays the current music, if any, at its next clip.
    void SetMusicIsEnabled(bool enabled);
    // Raises the event also when the value did not change; effects already playing go on.
    void SetSfxIsEnabled(bool enabled);
    AudioSessionState GetSessionState() const { return AudioSessionState(_musicEnabled, _sfxEnabled); }

private:
    void PlayCurrentMusic();
    void StopMusicHandle();

    Core::Types::Optional::OptionalValue<AudioPlayHandle> _musicAudioHandle;
    std::shared_ptr<Data::MusicAudioClipData> _currentMusic;
    bool _sfxEnabled;
    bool _musicEnabled;
};

KIVO_PERSISTENT_RECORD(AudioSession::AudioSessionState, MusicEnabled, SfxEnabled)

}  // namespace Kivo::Systems::AudioSystem::Session
