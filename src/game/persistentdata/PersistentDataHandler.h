#pragma once
// The one owner of the game's stored values. Built so far: the values the start-up, the haptics
// switch and the economy read (the level index, the audio switches, the haptics switch and the
// chosen language), declared in their place of the game's list; the other values, the
// progression operations and the start-of-app maintenance come with the stored values' own work.
// Main thread.

#include <string>

#include "kivo/core/tools/persistentdata/Persistent.h"
#include "kivo/systems/audiosystem/session/AudioSession.h"

namespace ZuvodoRazidav::PersistentData {

class PersistentDataHandler {
public:
    template <typename T>
    using Persistent = Kivo::Core::Tools::PersistentData::Persistent<T>;
    using AudioState = Kivo::Systems::AudioSystem::Session::AudioSession::AudioSessionState;

    PersistentDataHandler();

    // "level_index": the 0-based index, in the active level order, of the level to play.
    Persistent<int> CurrentLevel{"level_index", 0};
    // "audio_session_state": the music and sound switches.
    Persistent<AudioState> AudioSessionState{"audio_session_state", AudioState{true, true}};
    // "haptic_enabled".
    Persistent<bool> HapticEnabled{"haptic_enabled", true};
    // "selected_language": the language the player chose; empty when none.
    Persistent<std::string> SelectedLanguage{"selected_language", std::string()};

    int CurrentLevelIndex() { return CurrentLevel.Value(); }

    // Every registered stored value back to its default.
    static void Dev_ResetAll();
};

}  // namespace ZuvodoRazidav::PersistentData
