/*
 * Runs one current state out of a list keyed by name hash. Play or the first Update chooses the
 * state, later Updates add to _time, and both end in Sample, which turns that time into a clip
 * time and poses the transform. _time itself is never wrapped or capped, so the state info can
 * report whole loops.
 */
#include "platform/render/Animator.h"

#include <cmath>
#include <utility>

#include "platform/lang/StableHash.h"
#include "platform/loop/Time.h"
#include "platform/object/Exceptions.h"

namespace Platform {

bool AnimatorStateInfo::IsName(std::string_view name) const { return shortNameHash == Animator::StringToHash(name); }

int Animator::StringToHash(std::string_view name) { return StableHash(name); }

void Animator::AddState(std::string name, std::shared_ptr<const AnimationClip> clip) {
    if (!clip) throw ArgumentNullException("clip");
    const int hash = StringToHash(name);
    // Matching by hash keeps each hash unique in the list, so FindState has at most one answer.
    for (State& state : _states)
        if (state.hash == hash) {
            state.clip = std::move(clip);
            return;
        }
    _states.push_back(State{std::move(name), hash, std::move(clip)});
}

void Animator::CheckLayer(int layer, bool anyAllowed) {
    if (layer == 0 || (anyAllowed && layer == -1)) return;
    throw ArgumentOutOfRangeException("layer " + std::to_string(layer) + ": an animator has layer 0 only");
}

const Animator::State* Animator::FindState(int hash) const {
    for (const State& state : _states)
        if (state.hash == hash) return &state;
    return nullptr;
}

bool Animator::HasState(int layer, int stateNameHash) const {
    CheckLayer(layer, false);
    return FindState(stateNameHash) != nullptr;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    CheckLayer(layer, false);
    if (_current < 0) return {};
    const State& state = _states[static_cast<std::size_t>(_current)];
    const float length = state.clip->Length();
    // A clip without length counts as finished, 1, which also avoids dividing by zero. A clip that
    // doesn't loop passes 1 as well: 3 seconds into a 2 second clip gives 1.5.
    return {state.hash, length > 0 ? _time / length : 1.0f, length, state.clip->IsLooping()};
}

bool Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    CheckLayer(layer, true);
    const State* state = FindState(stateNameHash);
    // The finite check is needed beside the sign check, since NaN compares false with 0.
    if (!state || !std::isfinite(normalizedTime) || normalizedTime < 0) return false;
    _current = static_cast<int>(state - _states.data());
    _time = normalizedTime * state->clip->Length();
    Sample();
    return true;
}

bool Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    return Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Sample() const {
    const AnimationClip& clip = *_states[static_cast<std::size_t>(_current)].clip;
    const float length = clip.Length();
    float at = std::min(_time, length);
    if (clip.IsLooping() && length > 0) at = std::fmod(_time, length);
    clip.SampleAnimation(*GetTransform(), at);
}

void Animator::Update() {
    if (_states.empty()) return;
    // The entering update adds no delta, so the default state's pose at time 0 is shown for a
    // frame.
    if (_current < 0) {
        _current = 0;
        _time = 0;
    } else {
        _time += static_cast<float>(Time::DeltaTime());
    }
    Sample();
}

}  // namespace Platform
