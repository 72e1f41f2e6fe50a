#pragma once

namespace Platform {

// The physical orientation of the device; the numbers are the engine's.
enum class DeviceOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6,
};

const char* DeviceOrientationName(DeviceOrientation orientation);

}  // namespace Platform
