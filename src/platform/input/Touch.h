#pragma once
// One finger on the screen as a frame sees it. A plain value: code that overrides input (simulated
// taps) builds and edits these itself.

#include "platform/input/TouchPhase.h"
#include "platform/math/Vector2.h"

namespace Platform {

struct Touch {
    int fingerId = 0;
    // Screen pixels, origin at the bottom left.
    Vector2 position;
    // Movement since the previous frame; zero in the frame the finger went down.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;

    bool operator==(const Touch&) const = default;
};

}  // namespace Platform
