#pragma once
// The pointer as one frame sees it: the press, its movement, a two-finger pinch and whether the
// press has become a drag. A small value, copied out to every reader.

#include <string>

#include "kivo/core/logging/IDebugDescription.h"
#include "platform/math/Vector2.h"

namespace Kivo::Systems::InputSystem {

class InputState : public Core::Logging::IDebugDescription {
public:
    InputState() = default;
    InputState(bool isDown, bool changed, Platform::Vector2 position, Platform::Vector2 deltaPosition,
               float pinchDistance, float pinchRatio, Platform::Vector2 pinchCenter, int mainFingerId, bool dragged,
               float inputStartTime, Platform::Vector2 dragStartPosition)
        : _isDown(isDown), _changed(changed), _position(position), _deltaPosition(deltaPosition),
          _pinchDistance(pinchDistance), _pinchRatio(pinchRatio), _pinchCenter(pinchCenter), _dragged(dragged),
          _mainFingerId(mainFingerId), _inputStartTime(inputStartTime), _dragStartPosition(dragStartPosition) {}

    // An accepted press is held.
    bool IsDown() const { return _isDown; }
    // The press was accepted or ended in this frame.
    bool Changed() const { return _changed; }
    // Screen pixels: touch 0, or the pinch centre while a press goes on with two touches.
    Platform::Vector2 Position() const { return _position; }
    Platform::Vector2 DeltaPosition() const { return _deltaPosition; }
    // Pixels between touch 0 and touch 1 during a pinch, else 0.
    float PinchDistance() const { return _pinchDistance; }
    // This frame's pinch distance over the previous frame's; 1 without one.
    float PinchRatio() const { return _pinchRatio; }
    Platform::Vector2 PinchCenter() const { return _pinchCenter; }
    // Set once the press moved past the drag threshold; kept to its release frame.
    bool Dragged() const { return _dragged; }
    // Touch 0's finger; -1 after a release.
    int MainFingerId() const { return _mainFingerId; }
    // Scaled seconds since start when the press was accepted.
    float InputStartTime() const { return _inputStartTime; }
    Platform::Vector2 DragStartPosition() const { return _dragStartPosition; }

    // The frame in which an undragged press ended.
    bool Click() const { return !_isDown && _changed && !_dragged; }
    bool DidDown() const { return _isDown && _changed; }
    // Every frame of an undragged press held longer than InputAdmin::NO_DRAG_DURATION_THRESHOLD.
    bool DidDownNoDrag() const;
    bool DidUp() const { return !_isDown && _changed; }
    bool IsPinching() const { return _pinchDistance > 0; }

    std::string GetDebugDescription() const override;

    bool operator==(const InputState& other) const;

private:
    bool _isDown = false;
    bool _changed = false;
    Platform::Vector2 _position;
    Platform::Vector2 _deltaPosition;
    float _pinchDistance = 0;
    float _pinchRatio = 0;
    Platform::Vector2 _pinchCenter;
    bool _dragged = false;
    int _mainFingerId = 0;
    float _inputStartTime = 0;
    Platform::Vector2 _dragStartPosition;
};

}  // namespace Kivo::Systems::InputSystem
