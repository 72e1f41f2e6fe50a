/*
 * Answers input queries from the frame InputDevice last published, and converts orientations and
 * keys to names. Injected touches, buttons and keys therefore show only after the next publish.
 * The orientation is kept apart in an atomic and changes at once.
 */
#include "platform/input/Input.h"

#include <fmt/format.h>

#include <atomic>

#include "platform/input/InputDevice.h"
#include "platform/object/Exceptions.h"
#include "platform/render/Screen.h"

namespace Platform {

namespace {
// A phone held upright is what the simulated device reports until told otherwise.
std::atomic<DeviceOrientation> deviceOrientation{DeviceOrientation::Portrait};

// The reference leads to the device's own frame object, which the next input step updates in
// place.
const Detail::InputFrame& Frame() { return Detail::InputDevice::Current().Frame(); }

int CheckedButton(int button) { return Detail::InputFrame::CheckedButton(button); }
}  // namespace

const char* DeviceOrientationName(DeviceOrientation orientation) {
    switch (orientation) {
        case DeviceOrientation::Unknown: return "Unknown";
        case DeviceOrientation::Portrait: return "Portrait";
        case DeviceOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
        case DeviceOrientation::LandscapeLeft: return "LandscapeLeft";
        case DeviceOrientation::LandscapeRight: return "LandscapeRight";
        case DeviceOrientation::FaceUp: return "FaceUp";
        case DeviceOrientation::FaceDown: return "FaceDown";
    }
    // Reached by a number cast to the enum that matches no case. With no default label, compilers
    // can warn when a new orientation is left out.
    return "Unknown";
}

const char* KeyCodeName(KeyCode key) {
    switch (key) {
        case KeyCode::None: return "None";
        case KeyCode::Return: return "Return";
        case KeyCode::Escape: return "Escape";
        case KeyCode::Space: return "Space";
        case KeyCode::C: return "C";
        case KeyCode::D: return "D";
        case KeyCode::P: return "P";
        case KeyCode::S: return "S";
        case KeyCode::X: return "X";
    }
    return "Unknown";
}

// Searches by KeyCodeName, so both directions share one table of names. The match is exact:
// "Escape" is found, while "escape" gives None, as does an empty name.
KeyCode KeyCodeFromName(std::string_view name) {
    for (KeyCode key : TrackedKeys)
        if (name == KeyCodeName(key)) return key;
    return KeyCode::None;
}

DeviceOrientation Input::GetDeviceOrientation() { return deviceOrientation.load(std::memory_order_relaxed); }

void Input::SetDeviceOrientation(DeviceOrientation orientation) {
    // Stored before the screen is told, so that a read of the orientation from there gets the new
    // value. Relaxed order is enough for a value that stands alone.
    deviceOrientation.store(orientation, std::memory_order_relaxed);
    Screen::FollowDevice();
}

void Input::ResetDeviceOrientation(DeviceOrientation orientation) {
    deviceOrientation.store(orientation, std::memory_order_relaxed);
}

int Input::TouchCount() { return static_cast<int>(Frame().Touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = Frame().Touches();
    // The size is cast to int because comparing a negative index with an unsigned size would turn
    // it into a huge number. With two touches, 0 and 1 pass and 2 throws.
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw ArgumentException(
            fmt::format("Touch index {0} is out of bounds: {1} touches this frame.", index, touches.size()));
    return touches[index];
}

Vector2 Input::MousePosition() { return Frame().MousePosition(); }
Vector2 Input::MouseScrollDelta() { return Frame().ScrollDelta(); }
// The button number is checked before it reaches the frame, and the key queries below likewise go
// through KeyIndex first.
bool Input::GetMouseButton(int button) { return Frame().ButtonHeld(CheckedButton(button)); }
bool Input::GetMouseButtonDown(int button) { return Frame().ButtonDown(CheckedButton(button)); }
bool Input::GetMouseButtonUp(int button) { return Frame().ButtonUp(CheckedButton(button)); }
bool Input::GetKey(KeyCode key) { return Frame().KeyHeld(Detail::InputFrame::KeyIndex(key)); }
bool Input::GetKeyDown(KeyCode key) { return Frame().KeyDown(Detail::InputFrame::KeyIndex(key)); }
bool Input::GetKeyUp(KeyCode key) { return Frame().KeyUp(Detail::InputFrame::KeyIndex(key)); }

}  // namespace Platform
