#pragma once
// The window's mouse as the touch screen: the left button is a finger (down, moves while held,
// up), and each notch of the wheel a short pinch about the pointer (away from the player spreads
// the fingers, as zooming in does). A press or a pinch waits while a scheduled gesture holds the
// fingers it would need: pinches queue up and play one after another; a press while one runs is
// dropped. Positions are screen pixels, y up. Main thread.

#include "platform/math/Vector2.h"

namespace Platform {

class MouseGestures {
public:
    static constexpr int FingerId = 0;
    // The fingers' distance at the start of a notch's pinch, the part by which one notch changes
    // it, and how long it takes.
    static constexpr float PinchDistance = 200;
    static constexpr float PinchStepPerNotch = 0.1f;
    static constexpr double PinchSeconds = 0.1;

    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release();
    void Wheel(Vector2 position, int notches);
    // Once a frame: starts a waiting pinch when no gesture runs.
    void Step();

    bool FingerDown() const { return _down; }

private:
    bool _down = false;
    int _pendingNotches = 0;
    Vector2 _wheelPosition;
};

}  // namespace Platform
