#pragma once
// The normalised time that every tween kind with a duration measures its progress by, and the
// lookup of the component a tween should act on.

#include <cmath>
#include <limits>

#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/main/TweenOptions.h"
#include "platform/object/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace Kivo::Systems::TweenSystem {

class TweenUtilities {
public:
    // What GetT gives for a tween that waits when the arithmetic gives no number.
    static constexpr float WaitingTime = -std::numeric_limits<float>::infinity();

    // (FrameTime - (Delay + startTime)) / Duration in 32-bit floats: below 0 the tween waits, at 1
    // or more it has ended. The start time is taken when the value is built, so the delay counts
    // from construction. A zero duration jumps from waiting to ended; at the very instant of its
    // start (0 / 0) the tween still waits. A negative duration counts as zero, so such a tween
    // ends rather than waiting for ever.
    template <typename T>
    static float GetT(float startTime, const Main::TweenOptions<T>& options) {
        float duration = options.Duration <= 0 ? 0.0f : options.Duration;
        float t = (Main::TweenAdmin::FrameTime() - (options.Delay + startTime)) / duration;
        return std::isnan(t) ? WaitingTime : t;
    }

    // The T a tween should act on: the target itself when it is a T; for a scene object or a
    // component, the first T on that object or below it, skipping inactive objects; else none
    // (also for no target or a destroyed one).
    template <typename T>
    static T* GetTarget(Platform::Object* target) {
        if (!Platform::Object::IsValid(target)) return nullptr;
        if (auto* itself = dynamic_cast<T*>(target)) return itself;
        if (auto* gameObject = dynamic_cast<Platform::GameObject*>(target))
            return gameObject->GetComponentInChildren<T>();
        if (auto* component = dynamic_cast<Platform::Component*>(target)) {
            Platform::GameObject* owner = component->GetGameObject();
            return owner ? owner->GetComponentInChildren<T>() : nullptr;
        }
        return nullptr;
    }
};

}  // namespace Kivo::Systems::TweenSystem
