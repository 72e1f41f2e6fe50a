#pragma once
// What the simulated screen is at engine start: a phone held upright, 1080 × 1920 pixels at
// 440 dots per inch, the whole of it safe.

#include "platform/math/Rect.h"

namespace Platform {

struct ScreenSettings {
    int width = 1080;
    int height = 1920;
    float dpi = 440;
    // In pixels, origin at the lower left; a rectangle without area means the whole screen.
    Rect safeArea;
};

}  // namespace Platform
