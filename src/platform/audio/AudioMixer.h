#pragma once
// An audio mixer: a tree of groups under its master group "Master". Sources name a group as their
// output; headless, the group only travels with the sound to the output (IAudioOutput.h).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioMixerGroup.h"
#include "platform/object/Object.h"

namespace Platform {

class AudioMixer : public Object, public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr const char* MasterGroupName = "Master";

    static std::shared_ptr<AudioMixer> Create(std::string name);

    const std::shared_ptr<AudioMixerGroup>& MasterGroup() const { return _groups.front(); }

    // A new group under `parent` (the master group when none). Throws ArgumentException for an empty
    // name, a name with "/" in it, or a parent of another mixer.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name,
                                              const std::shared_ptr<AudioMixerGroup>& parent = nullptr);

    // The groups whose path is subPath or ends in "/" + subPath ("Sfx" and "Master/Sfx" both find
    // "Master/Sfx"), in the order they were added; none for an empty subPath.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;

private:
    explicit AudioMixer(std::string name);

    std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
};

}  // namespace Platform
