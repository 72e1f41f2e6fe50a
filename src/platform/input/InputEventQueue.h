#pragma once
// The pointer events injected since the last frame start, in order. Publishing applies them to the
// frame; an event the frame refuses (a second change of phase of one finger or button) stays queued
// for the next frame. Every later event of that finger or button is refused too, since it has
// already changed phase in this frame, so their order holds. Storage is kept between frames: steady
// use allocates nothing.

#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/input/InputFrame.h"

namespace Platform::Detail {

class InputEventQueue {
public:
    InputEventQueue();

    void Push(const InputEvent& event) { _pending.push_back(event); }
    void Clear() { _pending.clear(); }

    void PublishInto(InputFrame& frame);

private:
    std::vector<InputEvent> _pending;
};

}  // namespace Platform::Detail
