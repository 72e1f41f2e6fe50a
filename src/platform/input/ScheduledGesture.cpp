/*
 * Plays a tap, drag or pinch as a small state machine. The factories set each finger's start and
 * end points, and a Step call queues one event per finger for the current stage, then picks the
 * next stage. A press, a move and a release thus never come from the same call.
 */
#include "platform/input/ScheduledGesture.h"

#include <algorithm>

namespace Platform::Detail {

namespace {
// Exactly `to` at the end, so a gesture ends where it was told to.
Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    if (t >= 1) return to;
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
}
}  // namespace

ScheduledGesture::ScheduledGesture(int fingerCount, double seconds, bool moves)
    : _fingerCount(fingerCount), _seconds(seconds), _moves(moves) {}

ScheduledGesture ScheduledGesture::Tap(int fingerId, Vector2 position) {
    ScheduledGesture gesture(1, 0, false);
    gesture._fingers[0] = {fingerId, position, position};
    return gesture;
}

ScheduledGesture ScheduledGesture::Drag(int fingerId, Vector2 from, Vector2 to, double seconds) {
    ScheduledGesture gesture(1, seconds, true);
    gesture._fingers[0] = {fingerId, from, to};
    return gesture;
}

ScheduledGesture ScheduledGesture::Pinch(std::array<int, 2> fingerIds, Vector2 center, float startDistance,
                                         float endDistance, double seconds) {
    ScheduledGesture gesture(2, seconds, true);
    // The distance is split evenly about the centre: with a centre x of 100 and a startDistance of
    // 40 the fingers start at 80 and 120.
    const Vector2 startHalf{startDistance / 2, 0};
    const Vector2 endHalf{endDistance / 2, 0};
    gesture._fingers[0] = {fingerIds[0], center - startHalf, center - endHalf};
    gesture._fingers[1] = {fingerIds[1], center + startHalf, center + endHalf};
    return gesture;
}

void ScheduledGesture::Queue(InputEvent::Kind kind, float t, InputEventQueue& queue) const {
    for (int i = 0; i < _fingerCount; ++i)
        queue.Push(InputEvent{kind, _fingers[i].id, Lerp(_fingers[i].from, _fingers[i].to, t)});
}

bool ScheduledGesture::Step(double now, InputEventQueue& queue) {
    switch (_stage) {
        case Stage::Press:
            // The clock starts at the first step, not at construction, so time spent waiting
            // before it does not shorten the movement.
            _start = now;
            Queue(InputEvent::Kind::FingerDown, 0, queue);
            _stage = _moves ? Stage::Move : Stage::Release;
            return true;
        case Stage::Move: {
            // With 0.5 seconds, a start at 2.0 and now at 2.2, t is 0.4. A duration of zero or
            // less skips the division and arrives in a single move.
            const double t = _seconds > 0 ? std::clamp((now - _start) / _seconds, 0.0, 1.0) : 1.0;
            Queue(InputEvent::Kind::FingerMove, static_cast<float>(t), queue);
            if (t >= 1) _stage = Stage::Release;
            return true;
        }
        case Stage::Release:
            // The lift is queued at the end point, and the same call already returns false: the
            // gesture is over for its caller while its last events still wait in the queue.
            Queue(InputEvent::Kind::FingerUp, 1, queue);
            _stage = Stage::Done;
            return false;
        case Stage::Done: break;
    }
    return false;
}

}  // namespace Platform::Detail
