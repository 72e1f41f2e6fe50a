#pragma once

namespace Platform {

// How the picture stands on the screen; the numbers are the engine's, the same as the device
// orientations they follow.
enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
};

// "Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight"; "Unknown" for another value.
const char* ScreenOrientationName(ScreenOrientation orientation);

}  // namespace Platform
