#pragma once
// The simulated device's pointers, for the whole process: the frame the engine published, the
// events waiting for the next frame, which fingers and buttons are down as injected so far, and the
// scheduled gestures. A new engine starts it afresh. Main thread only.

#include <array>
#include <vector>

#include "platform/input/InputEventQueue.h"
#include "platform/input/InputFrame.h"
#include "platform/input/ScheduledGesture.h"
#include "platform/math/Vector2.h"

namespace Platform::Detail {

class InputDevice {
public:
    static InputDevice& Current();

    InputDevice();
    void Reset();

    // The engine's input step: steps the gestures, then publishes what waits into the frame.
    void BeginFrame(double unscaledTime);
    const InputFrame& Frame() const { return _frame; }

    // Injection, checked against what was injected before (see InputInjection.h).
    void PressFinger(int fingerId, Vector2 position);
    void MoveFinger(int fingerId, Vector2 position);
    void LiftFinger(int fingerId, bool canceled);
    void MoveMouse(Vector2 position);
    void PressMouseButton(int button);
    void ReleaseMouseButton(int button);
    void Scroll(Vector2 delta);
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);

    int ScheduleTap(Vector2 position);
    int ScheduleDrag(Vector2 from, Vector2 to, double seconds);
    std::array<int, 2> SchedulePinch(Vector2 center, float startDistance, float endDistance, double seconds);
    bool GesturesRunning() const { return !_gestures.empty(); }

private:
    struct FingerUse {
        int id = 0;
        Vector2 position;
        bool byGesture = false;
    };

    FingerUse* FindFinger(int fingerId);
    FingerUse& ManualFinger(int fingerId);
    int ReserveFingerForGesture();
    void FreeFinger(int fingerId);
    void StepGestures(double unscaledTime);

    InputFrame _frame;
    InputEventQueue _queue;
    std::vector<FingerUse> _fingers;  // down as injected, or held by a gesture
    std::array<bool, InputFrame::MouseButtonCount> _buttonsDown{};
    std::array<bool, InputFrame::KeyCount> _keysDown{};
    std::vector<ScheduledGesture> _gestures;
};

}  // namespace Platform::Detail
