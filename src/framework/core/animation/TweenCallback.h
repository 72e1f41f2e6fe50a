#pragma once
// What a wrapper's callbacks are asked after each seek, and the bases of the concrete ones. A seek
// is described by the previous time p, the new time c (none while the timeline rests at an end)
// and the new direction d: resting with d Backward is the end reached, resting with d Forward the
// start reached. Actions run through the safe listener call, so one that throws is logged and
// reported and the others still run.

#include <optional>

#include "framework/core/animation/TweenDirection.h"
#include "platform/object/Listener.h"

namespace Velmo::Tamber::Animation {

// One seek as the callbacks see it.
struct TweenMove {
    std::optional<float> previous;
    std::optional<float> current;
    TweenDirection direction;

    bool EndReached() const { return !current && direction == TweenDirection::Backward; }
    bool StartReached() const { return !current && direction == TweenDirection::Forward; }
    bool ForwardMove() const { return current && direction == TweenDirection::Forward; }
    bool BackwardMove() const { return current && direction == TweenDirection::Backward; }
    bool LeftRest() const { return !previous; }
};

class TweenCallback {
public:
    virtual ~TweenCallback() = default;

    void TryInvoke(std::optional<float> previousTime, std::optional<float> currentTime, TweenDirection direction) {
        TryInvoke(TweenMove{previousTime, currentTime, direction});
    }
    virtual void TryInvoke(const TweenMove& move) = 0;

    // The wrapper's duration, set when the callback is added.
    float duration = 0;

protected:
    // A time as a fraction of the duration; 0 for a zero duration, where no time is ever set.
    float Fraction(float time) const { return duration > 0 ? time / duration : 0.0f; }
};

class TweenActionCallback : public TweenCallback {
public:
    explicit TweenActionCallback(Platform::Listener<> action) : action(std::move(action)) {}

    Platform::Listener<> action;

protected:
    void Invoke() const;
};

class TweenActionFCallback : public TweenCallback {
public:
    explicit TweenActionFCallback(Platform::Listener<float> action) : action(std::move(action)) {}

    Platform::Listener<float> action;

protected:
    void Invoke(float value) const;
};

class TweenTargetedActionCallback : public TweenActionCallback {
public:
    TweenTargetedActionCallback(float targetTime, Platform::Listener<> action)
        : TweenActionCallback(std::move(action)), targetTime(targetTime) {}

    float targetTime;

protected:
    // Both bounds inclusive: a seek that stops on the target fires it, and so does the next one on
    // in the same direction. `at` maps a time to the scale the target is kept in.
    template <typename At>
    bool ForwardCheckpointHit(const TweenMove& move, At at) const {
        if (move.previous && targetTime < at(*move.previous)) return false;
        return (move.ForwardMove() && targetTime <= at(*move.current)) || move.EndReached();
    }
    template <typename At>
    bool BackwardCheckpointHit(const TweenMove& move, At at) const {
        if (move.previous && targetTime > at(*move.previous)) return false;
        return (move.BackwardMove() && targetTime >= at(*move.current)) || move.StartReached();
    }
};

}  // namespace Velmo::Tamber::Animation
