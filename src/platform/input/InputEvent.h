#pragma once
// One change of the device's pointers, waiting for the next frame start to be published.

#include "platform/math/Vector2.h"

namespace Platform::Detail {

struct InputEvent {
    enum class Kind {
        FingerDown,
        FingerMove,
        FingerUp,
        FingerCancel,
        MouseMove,
        MouseDown,
        MouseUp,
        Scroll,
        KeyDown,
        KeyUp
    };

    Kind kind = Kind::MouseMove;
    // The finger id of a finger event, the button of a mouse button event, the place of the key in
    // TrackedKeys of a key event; unused otherwise.
    int id = 0;
    // A position in screen pixels, or a scroll amount.
    Vector2 value;

    bool IsFinger() const { return kind <= Kind::FingerCancel; }
};

}  // namespace Platform::Detail
