#pragma once
// What the device's sensors and touch screen report. The simulated device's state is set by the
// device script, by tests and by the window through InputInjection.
//
// Touches and the mouse are per frame: the engine's input step (Initialization, UpdateInput, the
// first step of the frame after time is taken; see LoopPhases.h) publishes them, and every read in that
// frame sees the same values. "Down" and "up" are true only in the frame that published the change;
// the scroll delta is the scroll of that frame only; keys go the same way. Before the first frame
// nothing is touched. A touch screen also drives mouse button 0 (held while a finger is down) and
// the mouse position (touch 0's). Main thread only.

#include "platform/input/DeviceOrientation.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"

namespace Platform {

class Input {
public:
    static DeviceOrientation GetDeviceOrientation();
    // The simulated device: what the orientation sensor reports from now on. The screen follows
    // where it may (Screen.h).
    static void SetDeviceOrientation(DeviceOrientation orientation);
    // The engine, at start: the device stands as its screen does, and nothing follows.
    static void ResetDeviceOrientation(DeviceOrientation orientation);

    // Fingers on the screen this frame, including those that lifted in it; index 0 went down first.
    static int TouchCount();
    // Throws ArgumentException when index is not below TouchCount().
    static Touch GetTouch(int index);

    // Screen pixels, origin at the bottom left.
    static Vector2 MousePosition();
    static Vector2 MouseScrollDelta();
    // Buttons 0 (primary), 1 (secondary) and 2 (middle); any other throws ArgumentException.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // A key held this frame / pressed in this frame / released in this frame (the Android back key
    // is Escape). A key the device does not track (KeyCode.h) throws ArgumentException.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
};

}  // namespace Platform
