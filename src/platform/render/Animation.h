#pragma once
// The animation component: named states, in the order they were added, each playing a clip on
// the component's own transform. Play(name) starts that state from its beginning: the clip's
// first pose is applied at once, then each Update (while the object is active and the component
// enabled) advances it by the frame's scaled delta, and at the clip's length its last pose is
// applied and it stops there. Playing one state stops the other. Main thread.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/AnimationClip.h"
#include "platform/scene/Component.h"

namespace Platform {

class Animation : public Component {
public:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
    };

    // Adds a state at the end, or gives the state of that name the clip in its place. No clip
    // throws ArgumentNullException.
    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name);
    int GetClipCount() const { return static_cast<int>(_states.size()); }
    const std::vector<State>& States() const { return _states; }
    // None for a name no state has.
    const State* GetState(std::string_view name) const;

    // False, and nothing changes, for a name no state has.
    bool Play(std::string_view name);
    void Stop() { _playing = -1; }
    bool IsPlaying() const { return _playing >= 0; }
    bool IsPlaying(std::string_view name) const;
    // Seconds into the playing state's clip; 0 when none plays.
    float Time() const { return IsPlaying() ? _time : 0; }

protected:
    void Update() override;

private:
    std::vector<State> _states;
    int _playing = -1;
    float _time = 0;
};

}  // namespace Platform
