#pragma once
// A gesture played as per-frame steps: its fingers go down at their start positions in the first
// frame it is stepped, move in a straight line to their end positions over the gesture's seconds of
// unscaled time (one move per frame, at the fraction of the time passed since the first frame), and
// lift in the frame after they arrived. A tap has no movement: down in one frame, up in the next.
//
//   tap     one finger, down then up
//   drag    one finger from -> to
//   pinch   two fingers on a horizontal line through the centre, startDistance apart at first and
//           endDistance apart at the end

#include <array>

#include "platform/input/InputEventQueue.h"
#include "platform/math/Vector2.h"

namespace Platform::Detail {

class ScheduledGesture {
public:
    static ScheduledGesture Tap(int fingerId, Vector2 position);
    static ScheduledGesture Drag(int fingerId, Vector2 from, Vector2 to, double seconds);
    static ScheduledGesture Pinch(std::array<int, 2> fingerIds, Vector2 center, float startDistance, float endDistance,
                                  double seconds);

    // Queues this frame's events; `now` is the frame's unscaled time. False once its fingers lifted.
    bool Step(double now, InputEventQueue& queue);

    bool Done() const { return _stage == Stage::Done; }
    int FingerCount() const { return _fingerCount; }
    int FingerId(int index) const { return _fingers[index].id; }

private:
    enum class Stage { Press, Move, Release, Done };
    struct Finger {
        int id = 0;
        Vector2 from;
        Vector2 to;
    };

    ScheduledGesture(int fingerCount, double seconds, bool moves);
    void Queue(InputEvent::Kind kind, float t, InputEventQueue& queue) const;

    std::array<Finger, 2> _fingers{};
    int _fingerCount;
    double _seconds;
    double _start = 0;
    Stage _stage = Stage::Press;
    bool _moves;
};

}  // namespace Platform::Detail
