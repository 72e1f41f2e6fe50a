/*
 * Keeps a mixer's groups in one flat list, the master group first; the hierarchy shows in their
 * slash-separated paths, which searches compare against.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>

#include "platform/object/Exceptions.h"

namespace Platform {

namespace {
// Matches whole trailing segments: "Music" fits "A/Music", where the character before the match,
// at index 7 - 5 - 1 = 1, is the slash, but it does not fit "A/LoudMusic".
bool PathMatches(std::string_view path, std::string_view subPath) {
    if (path == subPath) return true;
    return path.size() > subPath.size() && path.ends_with(subPath) && path[path.size() - subPath.size() - 1] == '/';
}
}  // namespace

AudioMixer::AudioMixer(std::string name) : Object(std::move(name)) {}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    std::shared_ptr<AudioMixer> mixer(new AudioMixer(std::move(name)));
    // The master group is added once the shared_ptr exists, since weak_from_this() gives an empty
    // pointer before that.
    mixer->_groups.push_back(
        std::make_shared<AudioMixerGroup>(MasterGroupName, MasterGroupName, mixer->weak_from_this()));
    return mixer;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name,
                                                      const std::shared_ptr<AudioMixerGroup>& parent) {
    // A slash inside a name would read as another level of the path.
    if (name.empty() || name.find('/') != std::string::npos)
        throw ArgumentException("A mixer group needs a name without \"/\", not \"" + name + "\".");
    // Without a parent the group goes directly under the master group.
    const std::shared_ptr<AudioMixerGroup>& under = parent ? parent : MasterGroup();
    if (std::find(_groups.begin(), _groups.end(), under) == _groups.end())
        throw ArgumentException("The parent group \"" + under->Path() + "\" belongs to another mixer than \"" + Name() +
                                "\".");
    // Built before the next line moves the name away.
    std::string path = under->Path() + "/" + name;
    _groups.push_back(std::make_shared<AudioMixerGroup>(std::move(name), std::move(path), weak_from_this()));
    return _groups.back();
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    if (subPath.empty()) return found;
    // Groups under different parents can match the same text, so the result may hold several, in
    // the order they were added.
    for (const auto& group : _groups)
        if (PathMatches(group->Path(), subPath)) found.push_back(group);
    return found;
}

}  // namespace Platform
