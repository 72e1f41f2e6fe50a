/*
 * Turns injected pointer and key actions and scheduled gestures into queued events, which
 * BeginFrame publishes once a frame. Each press or release is checked against the down state kept
 * here, which changes at once, so a press and its release may both be injected before the next
 * frame. Fingers moved by hand and fingers held by gestures share one list and one range of ids,
 * told apart by byGesture.
 */
#include "platform/input/InputDevice.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/object/Exceptions.h"

namespace Platform::Detail {

namespace {
// Starting capacities that spare early allocations, not limits: the vectors grow past them.
constexpr std::size_t TypicalFingers = 10;
constexpr std::size_t TypicalGestures = 4;

void CheckSeconds(double seconds) {
    // The isfinite test catches NaN, which would pass a plain comparison with 0. Zero seconds is
    // allowed.
    if (!std::isfinite(seconds) || seconds < 0)
        throw ArgumentException(fmt::format("A gesture takes zero or more seconds, not {0}.", seconds));
}
}  // namespace

InputDevice& InputDevice::Current() {
    static InputDevice device;
    return device;
}

InputDevice::InputDevice() {
    _fingers.reserve(TypicalFingers);
    _gestures.reserve(TypicalGestures);
}

// The down state goes together with the queue and the frame; a finger left in the list would make
// the next press of its id throw.
void InputDevice::Reset() {
    _frame = InputFrame();
    _queue.Clear();
    _fingers.clear();
    _buttonsDown = {};
    _keysDown = {};
    _gestures.clear();
}

void InputDevice::BeginFrame(double unscaledTime) {
    // Gestures step first, so the events they queue are published in this same frame.
    StepGestures(unscaledTime);
    _queue.PublishInto(_frame);
}

void InputDevice::StepGestures(double unscaledTime) {
    for (ScheduledGesture& gesture : _gestures) {
        // A false result means the gesture needs its fingers no more, so their ids are freed for
        // reuse. Finished gestures are erased after the loop, since erasing inside it would
        // disturb the iteration.
        if (gesture.Step(unscaledTime, _queue)) continue;
        for (int i = 0; i < gesture.FingerCount(); ++i) FreeFinger(gesture.FingerId(i));
    }
    std::erase_if(_gestures, [](const ScheduledGesture& gesture) { return gesture.Done(); });
}

// The pointer leads into _fingers and holds only until a finger is added or removed.
InputDevice::FingerUse* InputDevice::FindFinger(int fingerId) {
    auto found = std::find_if(_fingers.begin(), _fingers.end(),
                              [fingerId](const FingerUse& finger) { return finger.id == fingerId; });
    return found == _fingers.end() ? nullptr : &*found;
}

// Guards moves and lifts by hand: the finger must be down and must not belong to a gesture.
InputDevice::FingerUse& InputDevice::ManualFinger(int fingerId) {
    FingerUse* finger = FindFinger(fingerId);
    if (!finger) throw InvalidOperationException(fmt::format("Finger {0} is not down.", fingerId));
    if (finger->byGesture)
        throw InvalidOperationException(fmt::format("Finger {0} is moved by a scheduled gesture.", fingerId));
    return *finger;
}

void InputDevice::FreeFinger(int fingerId) {
    std::erase_if(_fingers, [fingerId](const FingerUse& finger) { return finger.id == fingerId; });
}

// Takes the lowest free id: with 0 and 2 in use it gives 1. The id is held from scheduling on,
// before the gesture queues anything, so PressFinger refuses it from then.
int InputDevice::ReserveFingerForGesture() {
    int id = 0;
    while (FindFinger(id)) ++id;
    _fingers.push_back(FingerUse{id, {}, true});
    return id;
}

void InputDevice::PressFinger(int fingerId, Vector2 position) {
    if (fingerId < 0) throw ArgumentException(fmt::format("Finger ids are 0 or more, not {0}.", fingerId));
    if (FindFinger(fingerId)) throw InvalidOperationException(fmt::format("Finger {0} is already down.", fingerId));
    _fingers.push_back(FingerUse{fingerId, position, false});
    _queue.Push(InputEvent{InputEvent::Kind::FingerDown, fingerId, position});
}

void InputDevice::MoveFinger(int fingerId, Vector2 position) {
    // Throws before anything is queued when the finger cannot be moved by hand.
    ManualFinger(fingerId).position = position;
    _queue.Push(InputEvent{InputEvent::Kind::FingerMove, fingerId, position});
}

void InputDevice::LiftFinger(int fingerId, bool canceled) {
    // Copied, not referenced, because FreeFinger erases the entry. The lift is reported at the
    // finger's last known position.
    const Vector2 position = ManualFinger(fingerId).position;
    FreeFinger(fingerId);
    _queue.Push(InputEvent{canceled ? InputEvent::Kind::FingerCancel : InputEvent::Kind::FingerUp, fingerId, position});
}

void InputDevice::MoveMouse(Vector2 position) { _queue.Push(InputEvent{InputEvent::Kind::MouseMove, 0, position}); }

void InputDevice::PressMouseButton(int button) {
    // Must come before the array access, since a button such as 3 would index past the end.
    InputFrame::CheckedButton(button);
    if (_buttonsDown[button])
        throw InvalidOperationException(fmt::format("Mouse button {0} is already pressed.", button));
    _buttonsDown[button] = true;
    _queue.Push(InputEvent{InputEvent::Kind::MouseDown, button, {}});
}

void InputDevice::ReleaseMouseButton(int button) {
    InputFrame::CheckedButton(button);
    if (!_buttonsDown[button]) throw InvalidOperationException(fmt::format("Mouse button {0} is not pressed.", button));
    _buttonsDown[button] = false;
    _queue.Push(InputEvent{InputEvent::Kind::MouseUp, button, {}});
}

void InputDevice::PressKey(KeyCode key) {
    // The event carries this index, not the key code; Input's key queries use the same mapping.
    const int index = InputFrame::KeyIndex(key);
    if (_keysDown[index])
        throw InvalidOperationException(fmt::format("The key {0} is already down.", KeyCodeName(key)));
    _keysDown[index] = true;
    _queue.Push(InputEvent{InputEvent::Kind::KeyDown, index, {}});
}

void InputDevice::ReleaseKey(KeyCode key) {
    const int index = InputFrame::KeyIndex(key);
    if (!_keysDown[index]) throw InvalidOperationException(fmt::format("The key {0} is not down.", KeyCodeName(key)));
    _keysDown[index] = false;
    _queue.Push(InputEvent{InputEvent::Kind::KeyUp, index, {}});
}

// The delta travels in the field that holds the position in other events.
void InputDevice::Scroll(Vector2 delta) { _queue.Push(InputEvent{InputEvent::Kind::Scroll, 0, delta}); }

// Queues no event itself; the gesture's events come from its steps in BeginFrame. The returned id
// is the finger the tap will use.
int InputDevice::ScheduleTap(Vector2 position) {
    const int finger = ReserveFingerForGesture();
    _gestures.push_back(ScheduledGesture::Tap(finger, position));
    return finger;
}

int InputDevice::ScheduleDrag(Vector2 from, Vector2 to, double seconds) {
    // Checked before a finger is reserved; a throw after that would leave the id taken with no
    // gesture to free it.
    CheckSeconds(seconds);
    const int finger = ReserveFingerForGesture();
    _gestures.push_back(ScheduledGesture::Drag(finger, from, to, seconds));
    return finger;
}

std::array<int, 2> InputDevice::SchedulePinch(Vector2 center, float startDistance, float endDistance, double seconds) {
    CheckSeconds(seconds);
    // Written as a negated comparison so that NaN is refused too.
    if (!(startDistance >= 0) || !(endDistance >= 0))
        throw ArgumentException(
            fmt::format("Pinch distances are 0 or more, not {0} and {1}.", startDistance, endDistance));
    // Braces evaluate left to right and each call records its finger at once, so the two ids
    // differ: with no fingers down they are 0 and 1.
    const std::array<int, 2> fingers{ReserveFingerForGesture(), ReserveFingerForGesture()};
    _gestures.push_back(ScheduledGesture::Pinch(fingers, center, startDistance, endDistance, seconds));
    return fingers;
}

}  // namespace Platform::Detail
