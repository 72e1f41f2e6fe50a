#pragma once
// The state-machine animation component, in the least form objects of the scene use: named states
// on layer 0, each playing one clip (keyframed transform curves and sprite keys) on the
// component's own object. A state is known by the hash of its short name (StringToHash). The
// first state added is the default one: an animator that has played nothing enters it at its
// first update. Each update (object active, component enabled) advances the current state by the
// frame's scaled delta; a looping clip wraps, another holds its last pose. The normalised time is
// the time over the clip's length, counting whole loops (2.25 is a quarter into the third cycle).
// Main thread.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/AnimationClip.h"
#include "platform/scene/Component.h"

namespace Platform {

struct AnimatorStateInfo {
    int shortNameHash = 0;
    float normalizedTime = 0;
    // The clip's length in seconds.
    float length = 0;
    bool loop = false;

    bool IsName(std::string_view name) const;
};

class Animator : public Component {
public:
    static int StringToHash(std::string_view name);

    // Adds a state on layer 0, or gives the state of that name the clip in its place. No clip
    // throws ArgumentNullException.
    void AddState(std::string name, std::shared_ptr<const AnimationClip> clip);
    int StateCount() const { return static_cast<int>(_states.size()); }
    bool HasState(int layer, int stateNameHash) const;
    // The short-name hash of the state the first update enters (the first added); 0 without states.
    int DefaultStateHash() const { return _states.empty() ? 0 : _states.front().hash; }

    // The current state of the layer; a zero info before any state runs. Layers other than 0
    // throw ArgumentOutOfRangeException.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    // Enters the state at the normalised time and applies its pose at once; layer -1 means any
    // layer (there is only 0). An unknown state or a negative or non-finite time changes nothing
    // and returns false; another layer throws ArgumentOutOfRangeException.
    bool Play(int stateNameHash, int layer = -1, float normalizedTime = 0);
    bool Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);

protected:
    void Update() override;

private:
    struct State {
        std::string name;
        int hash = 0;
        std::shared_ptr<const AnimationClip> clip;
    };

    static void CheckLayer(int layer, bool anyAllowed);
    const State* FindState(int hash) const;
    void Sample() const;

    std::vector<State> _states;
    int _current = -1;
    // Seconds since the state was entered, loops included.
    float _time = 0;
};

}  // namespace Platform
