/*
 * Turns one TweenMove into at most one action call per callback, with no state kept between seeks.
 * A move that comes to rest carries no current time, so the update callbacks supply the end value
 * themselves: the duration or 1 at the end, 0 at the start. The checkpoint callbacks share the hit
 * tests of their base class and differ in the scale, seconds or fraction, that they map times to.
 */
#include "framework/core/animation/TweenCallbacks.h"

namespace Velmo::Tamber::Animation {

void TweenForwardStartCallback::TryInvoke(const TweenMove& move) {
    if (move.direction == TweenDirection::Forward && move.LeftRest()) Invoke();
}

void TweenForwardEndCallback::TryInvoke(const TweenMove& move) {
    if (move.EndReached()) Invoke();
}

void TweenBackwardStartCallback::TryInvoke(const TweenMove& move) {
    if (move.direction == TweenDirection::Backward && move.LeftRest()) Invoke();
}

void TweenBackwardEndCallback::TryInvoke(const TweenMove& move) {
    if (move.StartReached()) Invoke();
}

void TweenForwardUpdateCallback::TryInvoke(const TweenMove& move) {
    // The current time may be read here because ForwardMove is true only when one is set.
    if (move.ForwardMove()) Invoke(*move.current);
    else if (move.EndReached()) Invoke(duration);
}

void TweenBackwardUpdateCallback::TryInvoke(const TweenMove& move) {
    if (move.BackwardMove()) Invoke(*move.current);
    else if (move.StartReached()) Invoke(0.0f);
}

void TweenUpdateCallback::TryInvoke(const TweenMove& move) {
    if (move.current) Invoke(*move.current);
    else Invoke(move.EndReached() ? duration : 0.0f);
}

void TweenForwardNormalizedUpdateCallback::TryInvoke(const TweenMove& move) {
    if (move.ForwardMove()) Invoke(Fraction(*move.current));
    else if (move.EndReached()) Invoke(1.0f);
}

void TweenBackwardNormalizedUpdateCallback::TryInvoke(const TweenMove& move) {
    if (move.BackwardMove()) Invoke(Fraction(*move.current));
    else if (move.StartReached()) Invoke(0.0f);
}

void TweenNormalizedUpdateCallback::TryInvoke(const TweenMove& move) {
    if (move.current) Invoke(Fraction(*move.current));
    else Invoke(move.EndReached() ? 1.0f : 0.0f);
}

void TweenForwardCheckpointCallback::TryInvoke(const TweenMove& move) {
    // With a target of 2, a seek from 1 to 3 fires and one from 3 to 4 does not, the target being
    // behind the previous time. Leaving a rest there is no previous time, so that bound is
    // skipped.
    if (ForwardCheckpointHit(move, [](float time) { return time; })) Invoke();
}

void TweenBackwardCheckpointCallback::TryInvoke(const TweenMove& move) {
    if (BackwardCheckpointHit(move, [](float time) { return time; })) Invoke();
}

void TweenForwardNormalizedCheckpointCallback::TryInvoke(const TweenMove& move) {
    // With a duration of 4, a seek from 1 to 3 is compared as 0.25 to 0.75, so a target of 0.5
    // fires.
    if (ForwardCheckpointHit(move, [this](float time) { return Fraction(time); })) Invoke();
}

void TweenBackwardNormalizedCheckpointCallback::TryInvoke(const TweenMove& move) {
    if (BackwardCheckpointHit(move, [this](float time) { return Fraction(time); })) Invoke();
}

}  // namespace Velmo::Tamber::Animation
