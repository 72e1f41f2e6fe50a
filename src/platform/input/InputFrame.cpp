/*
 * Turns a run of input events into the state one frame shows. BeginPublish resets what lasts a
 * single frame, Apply records events in the touches and the raw press states, and EndPublish
 * derives the published buttons and keys from them. Edges come from comparing the new held state
 * with the one the previous EndPublish left, so the three steps must run in that order.
 */
#include "platform/input/InputFrame.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/object/Exceptions.h"

namespace Platform::Detail {

namespace {
// Ten fingers is what phones track; more only costs one growth.
constexpr std::size_t TypicalFingers = 10;

bool IsLifted(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

// A finger that began or lifted in this publish has had its one change of phase.
bool ChangedPhase(TouchPhase phase) { return phase == TouchPhase::Began || IsLifted(phase); }
}  // namespace

InputFrame::InputFrame() { _touches.reserve(TypicalFingers); }

int InputFrame::KeyIndex(KeyCode key) {
    for (int i = 0; i < KeyCount; ++i)
        if (TrackedKeys[i] == key) return i;
    throw ArgumentException(fmt::format("The key {0} is not one the device tracks.", static_cast<int>(key)));
}

int InputFrame::CheckedButton(int button) {
    if (button < 0 || button >= MouseButtonCount)
        throw ArgumentException(fmt::format("Invalid mouse button index {0}: buttons are 0, 1 and 2.", button));
    return button;
}

void InputFrame::BeginPublish() {
    // A lifted finger stays listed for the frame that shows its Ended or Canceled phase and goes
    // here, at the start of the next. The erase keeps the order of the rest, so the front is still
    // the finger that went down first.
    std::erase_if(_touches, [](const Touch& touch) { return IsLifted(touch.phase); });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    _scrollDelta = {};
    for (Pressable& button : _mouse) button.changed = false;
    for (Pressable& key : _keyPresses) key.changed = false;
}

Touch* InputFrame::Find(int fingerId) {
    auto found = std::find_if(_touches.begin(), _touches.end(),
                              [fingerId](const Touch& touch) { return touch.fingerId == fingerId; });
    return found == _touches.end() ? nullptr : &*found;
}

bool InputFrame::Apply(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    if (event.IsFinger()) return ApplyFinger(event);
    switch (event.kind) {
        case Kind::MouseMove: _mousePosition = event.value; return true;
        case Kind::Scroll: _scrollDelta = _scrollDelta + event.value; return true;
        // The id indexes the array directly, so whoever queues the event must have checked it;
        // CheckedButton and KeyIndex give values in range.
        case Kind::MouseDown: return ApplyPress(_mouse[event.id], true);
        case Kind::MouseUp: return ApplyPress(_mouse[event.id], false);
        case Kind::KeyDown: return ApplyPress(_keyPresses[event.id], true);
        case Kind::KeyUp: return ApplyPress(_keyPresses[event.id], false);
        default: return true;
    }
}

bool InputFrame::ApplyFinger(const InputEvent& event) {
    Touch* touch = Find(event.id);
    if (event.kind == InputEvent::Kind::FingerDown) {
        if (touch) return false;  // the same finger lifted in this publish; it lands again next frame
        _touches.push_back(Touch{event.id, event.value, {}, TouchPhase::Began});
        return true;
    }
    // The injection side only sends moves and lifts for fingers that are down.
    if (!touch || ChangedPhase(touch->phase)) return false;
    // Must come before the position is overwritten. Moves within one publish add up: x going from
    // 10 to 15 and then to 12 gives +5 and -3, a delta of 2.
    touch->deltaPosition = touch->deltaPosition + (event.value - touch->position);
    touch->position = event.value;
    switch (event.kind) {
        case InputEvent::Kind::FingerUp: touch->phase = TouchPhase::Ended; break;
        case InputEvent::Kind::FingerCancel: touch->phase = TouchPhase::Canceled; break;
        default:
            // Judged by the summed delta, so moves that cancel out leave the finger Stationary.
            touch->phase = touch->deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
            break;
    }
    return true;
}

bool InputFrame::ApplyPress(Pressable& state, bool press) {
    if (state.changed) return false;
    // An event that repeats the current state is accepted but is no change, so a later real change
    // still fits in this publish.
    state.changed = state.held != press;
    state.held = press;
    return true;
}

bool InputFrame::AnyFingerDown() const {
    return std::any_of(_touches.begin(), _touches.end(), [](const Touch& touch) { return !IsLifted(touch.phase); });
}

void InputFrame::EndPublish() {
    // Fingers that lifted in this publish are still listed, so the mouse ends where touch 0
    // lifted. A touch also overrides any MouseMove applied before.
    if (!_touches.empty()) _mousePosition = _touches.front().position;
    const bool fingerDown = AnyFingerDown();
    // Button 0 joins both sources: a finger landing while the mouse holds it gives no second down
    // edge, and the up edge waits until both let go.
    for (int i = 0; i < MouseButtonCount; ++i) SetEdges(_buttons[i], _mouse[i].held || (i == 0 && fingerDown));
    for (int i = 0; i < KeyCount; ++i) SetEdges(_keys[i], _keyPresses[i].held);
}

void InputFrame::SetEdges(Button& edges, bool held) {
    // Both edges compare with the held state of the previous publish, so held is written last.
    edges.down = held && !edges.held;
    edges.up = !held && edges.held;
    edges.held = held;
}

}  // namespace Platform::Detail
