#pragma once
// Drives the simulated device's touch screen and mouse: tests, the autoplay driver, the device
// script and the window call these. Nothing changes at once: what is injected is published at the
// next frame start (see Input.h), in the order injected. A finger or button changes phase at most
// once per frame, so a press and a release between two frames show as a frame with Began (down)
// and then a frame with Ended (up); moves of one finger within a frame add up into one Moved.
//
// Misuse throws: pressing a finger, button or key that is down, moving or lifting one that is not, a
// negative finger id or a button other than 0-2 (ArgumentException / InvalidOperationException),
// and calling from another thread than the engine's main thread (InvalidOperationException).
//
// The scheduled gestures run as per-frame steps from the next frame start on (ScheduledGesture.h
// tells the frames) on finger ids they pick: the lowest ones not down. Their fingers cannot be moved
// or lifted by hand.

#include <array>

#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

namespace Platform {

class InputInjection {
public:
    static void PressFinger(int fingerId, Vector2 position);
    static void MoveFinger(int fingerId, Vector2 position);
    // Lifts the finger where it was last put.
    static void ReleaseFinger(int fingerId);
    // The system took the finger away (the phase is Canceled rather than Ended).
    static void CancelFinger(int fingerId);

    static void MoveMouse(Vector2 position);
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);
    // Adds to the next frame's scroll delta.
    static void ScrollMouse(Vector2 delta);

    // A key of the device goes down / comes up; pressing a key that is down, or releasing one that
    // is not, throws InvalidOperationException, a key the device does not track ArgumentException.
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);

    // Down in one frame, up in the next; returns the finger id.
    static int ScheduleTap(Vector2 position);
    // One finger from `from` to `to` over `seconds` of unscaled time; returns the finger id.
    static int ScheduleDrag(Vector2 from, Vector2 to, double seconds);
    // Two fingers about `center` moving from startDistance to endDistance apart over `seconds`.
    static std::array<int, 2> SchedulePinch(Vector2 center, float startDistance, float endDistance, double seconds);
    // Whether a scheduled gesture has fingers that have not lifted yet.
    static bool GesturesRunning();
};

}  // namespace Platform
