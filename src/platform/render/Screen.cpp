/*
 * Keeps the simulated screen in one shared state and answers the getters from it. Changes of the
 * auto-rotate flags, of the system switch or of the device all end in Follow, which picks the
 * orientation, and Turn, which applies it to size and safe area together. Direct setters check
 * their input first and throw before touching the state, whereas Reset replaces bad options by
 * defaults and logs a warning. The state has no lock, so callers must keep to one thread.
 */
#include "platform/render/Screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/app/Debug.h"
#include "platform/input/Input.h"
#include "platform/object/Exceptions.h"
#include "platform/render/RenderChanges.h"

namespace Platform {

namespace {

// The order matters: Follow takes the first allowed entry as its last resort, and AutorotateTo
// uses the size as its bound.
constexpr std::array<ScreenOrientation, 4> orientations{ScreenOrientation::Portrait,
                                                         ScreenOrientation::PortraitUpsideDown,
                                                         ScreenOrientation::LandscapeLeft,
                                                         ScreenOrientation::LandscapeRight};

// Maps the orientations 1 to 4 to the array places 0 to 3. A value of 0 or below wraps to a huge
// unsigned number, so one upper-bound check catches bad values on both sides.
std::size_t Index(ScreenOrientation orientation) { return static_cast<std::size_t>(orientation) - 1; }

struct ScreenState {
    int width = ScreenSettings{}.width;
    int height = ScreenSettings{}.height;
    float dpi = ScreenSettings{}.dpi;
    Rect safeArea{0, 0, static_cast<float>(ScreenSettings{}.width), static_cast<float>(ScreenSettings{}.height)};
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    // One flag per orientation, addressed through Index.
    std::array<bool, 4> autorotate{true, true, true, true};
    bool systemAutoRotation = true;
    FullScreenMode fullScreenMode = FullScreenMode::FullScreenWindow;
    RefreshRate refreshRate;
};

ScreenState state;

bool IsLandscape(ScreenOrientation orientation) {
    return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
}

// A square counts as portrait, since only a width strictly above the height gives landscape left.
ScreenOrientation ByShape(int width, int height) {
    return width > height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

// How many places the screen's edges (left, bottom, right, top) lie from the device's upright
// edges: the device's top edge is the screen's left one in landscape left.
int EdgeShift(ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::Portrait: return 0;
        case ScreenOrientation::LandscapeRight: return 1;
        case ScreenOrientation::PortraitUpsideDown: return 2;
        case ScreenOrientation::LandscapeLeft: return 3;
    }
    return 0;
}

// The safe area of the glass as the screen of the new orientation, of the swapped size or not,
// shows it: its distances from the edges follow the device's edges.
Rect TurnedSafeArea(const Rect& area, int width, int height, ScreenOrientation from, ScreenOrientation to,
                    int newWidth, int newHeight) {
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    // Distances from the left, bottom, right and top edges, in the order EdgeShift counts in.
    const std::array<float, 4> insets{area.x, area.y, w - area.x - area.width, h - area.y - area.height};
    std::array<float, 4> upright{}, turned{};
    // Goes by way of the upright device, so any pair of orientations works. From portrait to
    // landscape left, insets {0, 0, 0, 100} stay as they are here, and the next loop puts
    // upright[3] into turned[0]: the 100 pixels at the top are now at the left.
    for (int i = 0; i < 4; ++i) upright[(i + EdgeShift(from)) % 4] = insets[i];
    for (int i = 0; i < 4; ++i) turned[i] = upright[(i + EdgeShift(to)) % 4];
    const auto nw = static_cast<float>(newWidth), nh = static_cast<float>(newHeight);
    // The size is what the opposite insets leave over. With 100 at the left of a 1920 x 1080
    // screen this gives {100, 0, 1820, 1080}; the lower bound keeps float rounding from making a
    // side negative.
    return {turned[0], turned[1], std::max(0.0f, nw - turned[0] - turned[2]),
            std::max(0.0f, nh - turned[1] - turned[3])};
}

// Applies an orientation without asking the flags or the switch; Follow has decided that already.
// Turning to the present orientation changes nothing and notes no change.
void Turn(ScreenOrientation to) {
    if (to == state.orientation) return;
    // Only a quarter turn swaps the sides. Between the two landscapes, or the two portraits, the
    // size stays and just the insets change edges.
    const bool swap = IsLandscape(to) != IsLandscape(state.orientation);
    const int width = swap ? state.height : state.width;
    const int height = swap ? state.width : state.height;
    // Must come before the assignments below, because it needs the old size and orientation beside
    // the new ones.
    state.safeArea = TurnedSafeArea(state.safeArea, state.width, state.height, state.orientation, to, width, height);
    state.width = width;
    state.height = height;
    state.orientation = to;
    RenderChanges::Note();
}

// The orientation the device stands in, when it is one the screen can take.
bool DeviceStandsIn(ScreenOrientation& orientation) {
    const DeviceOrientation device = Input::GetDeviceOrientation();
    // Compares by number, as the two enums share their values. A device orientation outside these
    // four matches nothing, and the output argument is then left untouched.
    for (ScreenOrientation candidate : orientations)
        if (static_cast<int>(candidate) == static_cast<int>(device)) {
            orientation = candidate;
            return true;
        }
    return false;
}

// Tries in turn: the device's orientation with the switch on, staying put, the device's
// orientation regardless of the switch, and the first allowed one. With no flag set, the screen
// stays as it is.
void Follow() {
    // Starts as 0, which is no orientation, so it may be used as an index only once standing is
    // known to be true.
    ScreenOrientation device{};
    const bool standing = DeviceStandsIn(device);
    if (standing && state.systemAutoRotation && state.autorotate[Index(device)]) return Turn(device);
    if (state.autorotate[Index(state.orientation)]) return;
    // Reached only when the present orientation is no longer allowed. With the switch off, a
    // portrait screen and the device in landscape left, forbidding portrait turns the screen to
    // landscape left here.
    if (standing && state.autorotate[Index(device)]) return Turn(device);
    for (ScreenOrientation candidate : orientations)
        if (state.autorotate[Index(candidate)]) return Turn(candidate);
}

// The lower bound of 1 also keeps SetResolution from dividing by zero, since each stored size has
// passed this check or is a default.
bool ValidSize(int width, int height) {
    return width >= 1 && height >= 1 && width <= Screen::MaxSide && height <= Screen::MaxSide;
}

bool ValidDpi(float dpi) { return std::isfinite(dpi) && dpi >= 0; }

Rect FullScreen(int width, int height) { return {0, 0, static_cast<float>(width), static_cast<float>(height)}; }

// The bounds are inclusive: on a 1080 x 1920 screen {0, 0, 1080, 1920} passes and {1, 0, 1080,
// 1920} does not. A rectangle without area passes too.
bool WithinScreen(const Rect& area, int width, int height) {
    bool finite =
        std::isfinite(area.x) && std::isfinite(area.y) && std::isfinite(area.width) && std::isfinite(area.height);
    return finite && area.x >= 0 && area.y >= 0 && area.width >= 0 && area.height >= 0 &&
           area.x + area.width <= static_cast<float>(width) && area.y + area.height <= static_cast<float>(height);
}

// Rounding may push a scaled edge a hair past the screen.
Rect ClampedToScreen(const Rect& area, int width, int height) {
    auto w = static_cast<float>(width), h = static_cast<float>(height);
    // The far edge is clamped between the near edge and the screen's, so the sides returned below
    // cannot be negative.
    float left = std::clamp(area.x, 0.0f, w), right = std::clamp(area.x + area.width, left, w);
    float bottom = std::clamp(area.y, 0.0f, h), top = std::clamp(area.y + area.height, bottom, h);
    return {left, bottom, right - left, top - bottom};
}

}  // namespace

int Screen::Width() { return state.width; }
int Screen::Height() { return state.height; }
float Screen::Dpi() { return state.dpi; }
Rect Screen::SafeArea() { return state.safeArea; }
ScreenOrientation Screen::Orientation() { return state.orientation; }

const char* ScreenOrientationName(ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::Portrait: return "Portrait";
        case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight: return "LandscapeRight";
    }
    return "Unknown";
}

bool Screen::AutorotateTo(ScreenOrientation orientation) {
    const std::size_t index = Index(orientation);
    // Must precede the array access. The orientation 0, for instance, has wrapped to the largest
    // index and is refused here.
    if (index >= orientations.size())
        throw ArgumentException(fmt::format("{0} is not a screen orientation.", static_cast<int>(orientation)));
    return state.autorotate[index];
}

void Screen::SetAutorotateTo(ScreenOrientation orientation, bool allowed) {
    // Called only for its exception, which keeps the write below within the array.
    AutorotateTo(orientation);
    state.autorotate[Index(orientation)] = allowed;
    Follow();
}

bool Screen::AutorotateToPortrait() { return AutorotateTo(ScreenOrientation::Portrait); }
bool Screen::AutorotateToPortraitUpsideDown() { return AutorotateTo(ScreenOrientation::PortraitUpsideDown); }
bool Screen::AutorotateToLandscapeLeft() { return AutorotateTo(ScreenOrientation::LandscapeLeft); }
bool Screen::AutorotateToLandscapeRight() { return AutorotateTo(ScreenOrientation::LandscapeRight); }
// Each of these setters runs Follow at once, so the order of several calls can show. With the
// device lying flat and all four allowed, forbidding portrait turns a portrait screen upside down;
// forbidding that as well then turns it to landscape left.
void Screen::SetAutorotateToPortrait(bool allowed) { SetAutorotateTo(ScreenOrientation::Portrait, allowed); }
void Screen::SetAutorotateToPortraitUpsideDown(bool allowed) {
    SetAutorotateTo(ScreenOrientation::PortraitUpsideDown, allowed);
}
void Screen::SetAutorotateToLandscapeLeft(bool allowed) { SetAutorotateTo(ScreenOrientation::LandscapeLeft, allowed); }
void Screen::SetAutorotateToLandscapeRight(bool allowed) {
    SetAutorotateTo(ScreenOrientation::LandscapeRight, allowed);
}

bool Screen::SystemAutoRotation() { return state.systemAutoRotation; }

// Switching on can turn the screen to the device at once. Switching off leaves it where it stands
// as long as that orientation is allowed.
void Screen::SetSystemAutoRotation(bool on) {
    state.systemAutoRotation = on;
    Follow();
}

void Screen::FollowDevice() { Follow(); }

void Screen::SetResolution(int width, int height) {
    if (!ValidSize(width, height))
        throw ArgumentException(fmt::format("A screen of {0} x {1} pixels is not possible.", width, height));
    if (width == state.width && height == state.height) return;
    // Taken from the old size, so it must be worked out before the new one is stored. Going from
    // 1080 x 1920 to 540 x 960 gives 0.5 both ways, and a safe area of {0, 0, 1080, 1820} becomes
    // {0, 0, 540, 910}.
    float kx = static_cast<float>(width) / static_cast<float>(state.width);
    float ky = static_cast<float>(height) / static_cast<float>(state.height);
    // A reference into the state, not a copy: the scaled rectangle has to be complete before
    // state.safeArea is assigned.
    const Rect& old = state.safeArea;
    Rect scaled{old.x * kx, old.y * ky, old.width * kx, old.height * ky};
    state.width = width;
    state.height = height;
    state.safeArea = ClampedToScreen(scaled, width, height);
    // Changes only when the shape does, so landscape right survives a change to another wide size.
    // The safe area is scaled here, not turned.
    if (IsLandscape(state.orientation) != IsLandscape(ByShape(width, height))) state.orientation = ByShape(width, height);
    RenderChanges::Note();
}

FullScreenMode Screen::FullScreenMode() { return state.fullScreenMode; }

// The parameter type needs its namespace, because inside the class the plain name finds the getter
// of the same name.
void Screen::SetResolution(int width, int height, Platform::FullScreenMode mode) {
    // Runs first, so an impossible size throws before the mode is changed.
    SetResolution(width, height);
    state.fullScreenMode = mode;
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

RefreshRate Screen::CurrentRefreshRate() { return state.refreshRate; }

void Screen::SetCurrentRefreshRate(RefreshRate rate) { state.refreshRate = rate; }

void Screen::Reset(const ScreenSettings& settings, bool systemAutoRotation) {
    // A copy, so that each bad option can be replaced on its own while the good ones are kept.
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
    // Written as a negation so that a NaN side also counts as no area and quietly means the whole
    // screen.
    bool wholeScreen = !(taken.safeArea.width > 0 && taken.safeArea.height > 0);
    // Measured against the size finally taken. If 0 x 800 was replaced by 1080 x 1920, an area
    // 1200 wide no longer fits and gives way to the whole screen.
    if (!wholeScreen && !WithinScreen(taken.safeArea, taken.width, taken.height)) {
        Debug::LogWarning("The safe area option is not within the screen; using the whole screen.");
        wholeScreen = true;
    }
    state.width = taken.width;
    state.height = taken.height;
    state.dpi = taken.dpi;
    state.safeArea = wholeScreen ? FullScreen(taken.width, taken.height) : taken.safeArea;
    // Comes from the shape alone; the device's orientation is not asked for until something calls
    // Follow.
    state.orientation = ByShape(taken.width, taken.height);
    state.autorotate = {true, true, true, true};
    state.systemAutoRotation = systemAutoRotation;
    state.refreshRate = RefreshRate{};
    state.fullScreenMode = Platform::FullScreenMode::FullScreenWindow;
    RenderChanges::Note();
}

}  // namespace Platform
