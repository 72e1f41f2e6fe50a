#pragma once
// A red dot one world unit across on an item, shown for three seconds of scaled time (it stays
// while the game's time scale is 0); showing another removes the one shown. Main thread.

#include "platform/scene/Component.h"

namespace Platform {
class GameObject;
}

namespace ZuvodoRazidav::Development::AutoCollect {

class DevItemIndicator : public Platform::Component {
public:
    static constexpr float SIZE = 0.6f;
    static constexpr float DURATION = 3.0f;
    static constexpr int SortingOrder = 32767;

    static void Show(Platform::GameObject& target);
    // The one shown; none.
    static DevItemIndicator* Active() { return _activeIndicator; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static inline DevItemIndicator* _activeIndicator = nullptr;
    float _elapsed = 0;
};

}  // namespace ZuvodoRazidav::Development::AutoCollect
