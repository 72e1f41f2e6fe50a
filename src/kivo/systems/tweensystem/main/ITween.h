#pragma once
// What the scheduler asks of every tween kind. A kind is a plain value: the scheduler copies it
// into the pool of its type, moves it out for each update and back, and zeroes the slot when the
// tween ends, so everything a kind must remember between ticks lives inside the value and nothing
// may rely on its address. The shared pool of ITween (for tweens known only through this
// interface) holds shared objects instead.

#include "kivo/systems/tweensystem/main/TweenDebugInformation.h"
#include "platform/object/Object.h"

namespace Kivo::Systems::TweenSystem {

class ITween {
public:
    virtual ~ITween() = default;

    // Called once by the scheduler on the caller's value, after the pool has taken its copy.
    virtual void Initialize() = 0;
    // Advances the tween to the current tick and applies it; true once it has reached its end.
    // May throw: the scheduler then logs it and treats the tween as finished.
    virtual bool Update() = 0;
    // Rebinds the tween to a scene object or component; kinds without a target refuse it.
    virtual void SetTarget(Platform::Object* target) = 0;
    virtual float Duration() const = 0;
    virtual float Delay() const = 0;
    virtual void SetDelay(float delay) = 0;
    // Apply the start or end state at once, without the scheduler.
    virtual void SetStart() = 0;
    virtual void SetEnd() = 0;
    // Where the tween was built, for the scheduler's error lines.
    virtual Main::TweenDebugInformation TweenDebugInformation() const = 0;

protected:
    ITween() = default;
    ITween(const ITween&) = default;
    ITween(ITween&&) = default;
    ITween& operator=(const ITween&) = default;
    ITween& operator=(ITween&&) = default;
};

}  // namespace Kivo::Systems::TweenSystem
