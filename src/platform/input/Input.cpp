#include "platform/input/Input.h"

#include <atomic>

namespace Platform {

namespace {
// A phone held upright is what the simulated device reports until told otherwise.
std::atomic<DeviceOrientation> deviceOrientation{DeviceOrientation::Portrait};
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
    return "Unknown";
}

DeviceOrientation Input::GetDeviceOrientation() { return deviceOrientation.load(std::memory_order_relaxed); }

void Input::SetDeviceOrientation(DeviceOrientation orientation) {
    deviceOrientation.store(orientation, std::memory_order_relaxed);
}

}  // namespace Platform
