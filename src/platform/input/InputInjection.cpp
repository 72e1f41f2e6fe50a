/*
 * Forwards injection calls to the current input device, fetched anew for each call through one
 * helper that first checks the calling thread. No state is kept here; results such as finger ids
 * come straight from the device.
 */
#include "platform/input/InputInjection.h"

#include "platform/app/Engine.h"
#include "platform/input/InputDevice.h"
#include "platform/object/Exceptions.h"

namespace Platform {

namespace {
// The thread is compared only when an engine instance exists; with none there is no main thread to
// hold the caller to. The check runs before the device is fetched, so a call from a wrong thread
// throws without touching it.
Detail::InputDevice& Device() {
    Engine* engine = Engine::TryInstance();
    if (engine && !engine->IsMainThread()) throw InvalidOperationException("Input is injected on the main thread.");
    return Detail::InputDevice::Current();
}
}  // namespace

void InputInjection::PressFinger(int fingerId, Vector2 position) { Device().PressFinger(fingerId, position); }
void InputInjection::MoveFinger(int fingerId, Vector2 position) { Device().MoveFinger(fingerId, position); }
// Release and cancel share one device call; the flag is true for a cancel.
void InputInjection::ReleaseFinger(int fingerId) { Device().LiftFinger(fingerId, false); }
void InputInjection::CancelFinger(int fingerId) { Device().LiftFinger(fingerId, true); }

void InputInjection::MoveMouse(Vector2 position) { Device().MoveMouse(position); }
void InputInjection::PressMouseButton(int button) { Device().PressMouseButton(button); }
void InputInjection::ReleaseMouseButton(int button) { Device().ReleaseMouseButton(button); }
void InputInjection::ScrollMouse(Vector2 delta) { Device().Scroll(delta); }
void InputInjection::PressKey(KeyCode key) { Device().PressKey(key); }
void InputInjection::ReleaseKey(KeyCode key) { Device().ReleaseKey(key); }

int InputInjection::ScheduleTap(Vector2 position) { return Device().ScheduleTap(position); }
int InputInjection::ScheduleDrag(Vector2 from, Vector2 to, double seconds) {
    return Device().ScheduleDrag(from, to, seconds);
}
std::array<int, 2> InputInjection::SchedulePinch(Vector2 center, float startDistance, float endDistance,
                                                 double seconds) {
    return Device().SchedulePinch(center, startDistance, endDistance, seconds);
}
bool InputInjection::GesturesRunning() { return Device().GesturesRunning(); }

}  // namespace Platform
