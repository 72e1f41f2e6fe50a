/*
 * Applies the waiting events to a frame and moves refused ones to the front in place; the write
 * index never passes the read position.
 */
#include "platform/input/InputEventQueue.h"

namespace Platform::Detail {

namespace {
constexpr std::size_t TypicalEventsPerFrame = 64;
}

InputEventQueue::InputEventQueue() { _pending.reserve(TypicalEventsPerFrame); }

void InputEventQueue::PublishInto(InputFrame& frame) {
    frame.BeginPublish();
    std::size_t kept = 0;
    for (const InputEvent& event : _pending)
        if (!frame.Apply(event)) _pending[kept++] = event;
    _pending.resize(kept);
    frame.EndPublish();
}

}  // namespace Platform::Detail
