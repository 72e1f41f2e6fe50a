/*
 * Plays one clip at a time from a list of named states. Play picks the state and rewinds the
 * shared time; Update moves that time on and hands it to the clip, which writes the pose. The
 * playing state is held as an index, so it still holds when AddClip grows the list.
 */
#include "platform/render/Animation.h"

#include <algorithm>

#include "platform/loop/Time.h"
#include "platform/object/Exceptions.h"

namespace Platform {

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) throw ArgumentNullException("clip");
    for (State& state : _states)
        if (state.name == name) {
            state.clip = std::move(clip);
            return;
        }
    _states.push_back(State{std::move(name), std::move(clip)});
}

// The pointer leads into _states, so an AddClip that appends may leave it dangling.
const Animation::State* Animation::GetState(std::string_view name) const {
    for (const State& state : _states)
        if (state.name == name) return &state;
    return nullptr;
}

bool Animation::Play(std::string_view name) {
    const State* state = GetState(name);
    if (!state) return false;
    _playing = static_cast<int>(state - _states.data());
    _time = 0;
    state->clip->SampleAnimation(*GetTransform(), 0);
    return true;
}

bool Animation::IsPlaying(std::string_view name) const {
    return IsPlaying() && _states[static_cast<std::size_t>(_playing)].name == name;
}

void Animation::Update() {
    if (!IsPlaying()) return;
    const AnimationClip& clip = *_states[static_cast<std::size_t>(_playing)].clip;
    const float length = clip.Length();
    // Capped so the last sample falls exactly on the length: 0.95 plus a 0.1 frame in a 1 second
    // clip samples 1, then stops.
    _time = std::min(_time + static_cast<float>(Platform::Time::DeltaTime()), length);
    clip.SampleAnimation(*GetTransform(), _time);
    if (_time >= length) Stop();
}

}  // namespace Platform
