#include "platform/render/Screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/app/Debug.h"
#include "platform/input/Input.h"
#include "platform/object/Exceptions.h"
#include "platform/render/RenderChanges.h"

namespace Platform {

namespace {

struct ScreenState {
    int width = ScreenSettings{}.width;
    int height = ScreenSettings{}.height;
    float dpi = ScreenSettings{}.dpi;
    Rect safeArea{0, 0, static_cast<float>(ScreenSettings{}.width), static_cast<float>(ScreenSettings{}.height)};
};

ScreenState state;

bool ValidSize(int width, int height) {
    return width >= 1 && height >= 1 && width <= Screen::MaxSide && height <= Screen::MaxSide;
}

bool ValidDpi(float dpi) { return std::isfinite(dpi) && dpi >= 0; }

Rect FullScreen(int width, int height) { return {0, 0, static_cast<float>(width), static_cast<float>(height)}; }

bool WithinScreen(const Rect& area, int width, int height) {
    bool finite =
        std::isfinite(area.x) && std::isfinite(area.y) && std::isfinite(area.width) && std::isfinite(area.height);
    return finite && area.x >= 0 && area.y >= 0 && area.width >= 0 && area.height >= 0 &&
           area.x + area.width <= static_cast<float>(width) && area.y + area.height <= static_cast<float>(height);
}

// Rounding may push a scaled edge a hair past the screen.
Rect ClampedToScreen(const Rect& area, int width, int height) {
    auto w = static_cast<float>(width), h = static_cast<float>(height);
    float left = std::clamp(area.x, 0.0f, w), right = std::clamp(area.x + area.width, left, w);
    float bottom = std::clamp(area.y, 0.0f, h), top = std::clamp(area.y + area.height, bottom, h);
    return {left, bottom, right - left, top - bottom};
}

}  // namespace

int Screen::Width() { return state.width; }
int Screen::Height() { return state.height; }
float Screen::Dpi() { return state.dpi; }
Rect Screen::SafeArea() { return state.safeArea; }

ScreenOrientation Screen::Orientation() {
    switch (Input::GetDeviceOrientation()) {
        case DeviceOrientation::Portrait: return ScreenOrientation::Portrait;
        case DeviceOrientation::PortraitUpsideDown: return ScreenOrientation::PortraitUpsideDown;
        case DeviceOrientation::LandscapeLeft: return ScreenOrientation::LandscapeLeft;
        case DeviceOrientation::LandscapeRight: return ScreenOrientation::LandscapeRight;
        default: break;
    }
    return state.width > state.height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::SetResolution(int width, int height) {
    if (!ValidSize(width, height))
        throw ArgumentException(fmt::format("A screen of {0} x {1} pixels is not possible.", width, height));
    if (width == state.width && height == state.height) return;
    float kx = static_cast<float>(width) / static_cast<float>(state.width);
    float ky = static_cast<float>(height) / static_cast<float>(state.height);
    const Rect& old = state.safeArea;
    Rect scaled{old.x * kx, old.y * ky, old.width * kx, old.height * ky};
    state.width = width;
    state.height = height;
    state.safeArea = ClampedToScreen(scaled, width, height);
    RenderChanges::Note();
}

void Screen::SetDpi(float dpi) {
    if (!ValidDpi(dpi)) throw ArgumentException(fmt::format("{0} dots per inch is not possible.", dpi));
    RenderChanges::Set(state.dpi, dpi);
}

void Screen::SetSafeArea(const Rect& area) {
    if (!WithinScreen(area, state.width, state.height))
        throw ArgumentException(fmt::format("The safe area ({0}, {1}, {2}, {3}) is not within the {4} x {5} screen.",
                                            area.x, area.y, area.width, area.height, state.width, state.height));
    RenderChanges::Set(state.safeArea, area);
}

void Screen::Reset(const ScreenSettings& settings) {
    ScreenSettings taken = settings;
    const ScreenSettings defaults;
    if (!ValidSize(taken.width, taken.height)) {
        Debug::LogWarning(fmt::format("The screen option {0} x {1} is not possible; using {2} x {3}.", taken.width,
                                      taken.height, defaults.width, defaults.height));
        taken.width = defaults.width;
        taken.height = defaults.height;
    }
    if (!ValidDpi(taken.dpi)) {
        Debug::LogWarning(
            fmt::format("The screen option of {0} dpi is not possible; using {1}.", taken.dpi, defaults.dpi));
        taken.dpi = defaults.dpi;
    }
    bool wholeScreen = !(taken.safeArea.width > 0 && taken.safeArea.height > 0);
    if (!wholeScreen && !WithinScreen(taken.safeArea, taken.width, taken.height)) {
        Debug::LogWarning("The safe area option is not within the screen; using the whole screen.");
        wholeScreen = true;
    }
    state.width = taken.width;
    state.height = taken.height;
    state.dpi = taken.dpi;
    state.safeArea = wholeScreen ? FullScreen(taken.width, taken.height) : taken.safeArea;
    RenderChanges::Note();
}

}  // namespace Platform
