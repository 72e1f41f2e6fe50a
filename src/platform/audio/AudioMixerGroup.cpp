/*
 * Moves the name into the Object base and keeps the path and mixer link unchecked.
 */
#include "platform/audio/AudioMixerGroup.h"

namespace Platform {

AudioMixerGroup::AudioMixerGroup(std::string name, std::string path, std::weak_ptr<AudioMixer> mixer)
    : Object(std::move(name)), _path(std::move(path)), _mixer(std::move(mixer)) {}

}  // namespace Platform
