/*
 * Turns mouse button and wheel events into injected finger gestures. _down is set only when a
 * press was really injected, so the moves and release that follow a dropped press do nothing.
 */
#include "platform/window/MouseGestures.h"

#include <algorithm>

#include "platform/input/InputInjection.h"

namespace Platform {

void MouseGestures::Press(Vector2 position) {
    // A scheduled gesture may hold finger 0; the press is dropped rather than taken from it.
    if (_down || InputInjection::GesturesRunning()) return;
    InputInjection::PressFinger(FingerId, position);
    _down = true;
}

void MouseGestures::Move(Vector2 position) {
    if (_down) InputInjection::MoveFinger(FingerId, position);
}

void MouseGestures::Release() {
    if (!_down) return;
    InputInjection::ReleaseFinger(FingerId);
    _down = false;
}

void MouseGestures::Wheel(Vector2 position, int notches) {
    // Notches that arrive while a gesture runs add up, opposite ones cancelling, and go out as one
    // pinch.
    _pendingNotches += notches;
    _wheelPosition = position;
    Step();
}

void MouseGestures::Step() {
    if (_pendingNotches == 0 || InputInjection::GesturesRunning()) return;
    // Three notches outward give 1.3, so the fingers go from 200 to 260 apart; ten inward would
    // give 0 without the floor.
    const float factor = std::max(0.1f, 1 + PinchStepPerNotch * static_cast<float>(_pendingNotches));
    InputInjection::SchedulePinch(_wheelPosition, PinchDistance, PinchDistance * factor, PinchSeconds);
    _pendingNotches = 0;
}

}  // namespace Platform
