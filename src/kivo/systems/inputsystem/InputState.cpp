/*
 * Works out what the pointer record does not store directly: whether a press has been held long
 * enough, its text form and its equality. The first depends on the clock at the time of the call,
 * the other two on the fields alone.
 */
#include "kivo/systems/inputsystem/InputState.h"

#include <fmt/format.h>

#include "kivo/systems/inputsystem/InputAdmin.h"
#include "platform/lang/FloatText.h"
#include "platform/loop/Time.h"

namespace Kivo::Systems::InputSystem {

namespace {
const char* BoolText(bool value) { return value ? "True" : "False"; }
}  // namespace

bool InputState::DidDownNoDrag() const {
    const float held = static_cast<float>(Platform::Time::CurrentTime()) - _inputStartTime;
    // The comparison is strict and uses scaled time: a press accepted at 12.0 s gives false at
    // 12.05 s and true at 12.2 s.
    return _isDown && !_dragged && held > InputAdmin::NO_DRAG_DURATION_THRESHOLD;
}

// The start time and drag start position are left out, so two unequal records can print the same
// text.
std::string InputState::GetDebugDescription() const {
    using Platform::FloatText::ToString;
    return fmt::format("IsDown: {0}, Changed: {1}, Position: {2}, DeltaPosition: {3}, ", BoolText(_isDown),
                       BoolText(_changed), _position.ToString(), _deltaPosition.ToString()) +
           fmt::format("PinchDistance: {0}, FramePinchRatio: {1}, PinchCenter: {2}, ", ToString(_pinchDistance),
                       ToString(_pinchRatio), _pinchCenter.ToString()) +
           fmt::format("MainFingerId: {0}, Dragged: {1}", _mainFingerId, BoolText(_dragged));
}

// The float fields are compared without tolerance. A field added to the class must be added here
// too.
bool InputState::operator==(const InputState& other) const {
    return _isDown == other._isDown && _changed == other._changed && _position == other._position &&
           _deltaPosition == other._deltaPosition && _pinchDistance == other._pinchDistance &&
           _pinchRatio == other._pinchRatio && _pinchCenter == other._pinchCenter && _dragged == other._dragged &&
           _mainFingerId == other._mainFingerId && _inputStartTime == other._inputStartTime &&
           _dragStartPosition == other._dragStartPosition;
}

}  // namespace Kivo::Systems::InputSystem
