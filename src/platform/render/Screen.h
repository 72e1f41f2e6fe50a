#pragma once
// The device's screen: its size in pixels, its density, the area clear of cut-outs and rounded
// corners, and which way up the picture stands. The engine sets it from its options at start
// (EngineOptions::screen); tests and the window change it through the setters. Main thread only.
//
// The screen turns with the device (Input::SetDeviceOrientation) to the orientation the device
// stands in, where the app allows that orientation (its four auto-rotate flags) and the system's
// auto-rotate switch is on; a quarter turn swaps the width and height and turns the safe area with
// the glass, and the root canvases lay out anew at their next layout. Lying flat or unknown, the
// device leaves the screen as it is. When the flags no longer allow the orientation the screen
// stands in, it turns at once, switch or not, to the device's orientation if that is allowed, else
// to the first allowed of portrait, portrait upside down, landscape left and landscape right (none
// allowed: it stays). A resolution of the other shape set directly stands as portrait or landscape
// left.
// The engine starts portrait (landscape left when wider than tall), every orientation allowed and
// the switch as the device profile says.

#include "platform/math/Rect.h"
#include "platform/render/FullScreenMode.h"
#include "platform/render/RefreshRate.h"
#include "platform/render/ScreenOrientation.h"
#include "platform/render/ScreenSettings.h"

namespace Platform {

class Screen {
public:
    // Longest side accepted.
    static constexpr int MaxSide = 16384;

    static int Width();
    static int Height();
    // Dots per inch; 0 when the device does not tell.
    static float Dpi();
    static Rect SafeArea();
    static ScreenOrientation Orientation();
    // The refresh rate of the display showing the game: 60 Hz headless; the window sets its
    // display's when it opens.
    static Platform::RefreshRate CurrentRefreshRate();
    static void SetCurrentRefreshRate(Platform::RefreshRate rate);

    // The orientations the app lets the screen turn to (the engine's auto-rotate flags).
    static bool AutorotateToPortrait();
    static bool AutorotateToPortraitUpsideDown();
    static bool AutorotateToLandscapeLeft();
    static bool AutorotateToLandscapeRight();
    static void SetAutorotateToPortrait(bool allowed);
    static void SetAutorotateToPortraitUpsideDown(bool allowed);
    static void SetAutorotateToLandscapeLeft(bool allowed);
    static void SetAutorotateToLandscapeRight(bool allowed);
    static bool AutorotateTo(ScreenOrientation orientation);
    static void SetAutorotateTo(ScreenOrientation orientation, bool allowed);

    // The system's auto-rotate switch (Android's "accelerometer_rotation").
    static bool SystemAutoRotation();
    static void SetSystemAutoRotation(bool on);
    // The device turned (Input::SetDeviceOrientation calls it): the screen follows where allowed.
    static void FollowDevice();

    // FullScreenWindow at engine start.
    static Platform::FullScreenMode FullScreenMode();
    // Throws ArgumentException unless both sides are 1..MaxSide. The safe area keeps its place
    // on the glass: it scales with the resolution. The full-screen mode stays as it is.
    static void SetResolution(int width, int height);
    // The same, with that full-screen mode from now on.
    static void SetResolution(int width, int height, Platform::FullScreenMode mode);
    // Throws ArgumentException when negative or not finite.
    static void SetDpi(float dpi);
    // Throws ArgumentException unless the rectangle lies within the screen.
    static void SetSafeArea(const Rect& area);

    // The engine, at start. Settings it cannot take are replaced by the defaults, with a warning
    // on the console, so a bad option never stops the engine from starting.
    static void Reset(const ScreenSettings& settings, bool systemAutoRotation = true);
};

}  // namespace Platform
