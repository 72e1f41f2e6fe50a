#pragma once
// A group of an audio mixer that sources send their sound to. Its path names it from the mixer's
// master group down ("Master/Sfx"). Made by AudioMixer::AddGroup; a group does not keep its mixer
// alive.

#include <memory>
#include <string>

#include "platform/object/Object.h"

namespace Platform {

class AudioMixer;

class AudioMixerGroup : public Object {
public:
    AudioMixerGroup(std::string name, std::string path, std::weak_ptr<AudioMixer> mixer);

    const std::string& Path() const { return _path; }
    // The mixer it belongs to, or nullptr once that is gone.
    std::shared_ptr<AudioMixer> GetAudioMixer() const { return _mixer.lock(); }

private:
    std::string _path;
    std::weak_ptr<AudioMixer> _mixer;
};

}  // namespace Platform
