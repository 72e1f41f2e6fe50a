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
    // The state the tween shows `time` seconds after its start (its delay included), applied at
    // once without the scheduler: the start state until the delay has passed, the end state from
    // its total length on. A zero duration jumps to the end once the delay has passed.
    void ApplyAt(float time) {
        const float duration = Duration();
        const float sinceDelay = time - Delay();
        if (!(sinceDelay > 0)) return ApplyProgress(0.0f);
        ApplyProgress(duration <= 0 || sinceDelay >= duration ? 1.0f : sinceDelay / duration);
    }
    // The state at progress t in 0..1. Kinds without a progress of their own show their start
    // below 1 and their end at 1.
    virtual void ApplyProgress(float t) {
        if (t >= 1) SetEnd();
        else SetStart();
    }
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
