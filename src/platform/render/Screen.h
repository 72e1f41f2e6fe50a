#pragma once
// The device's screen: its size in pixels, its density, the area clear of cut-outs and rounded
// corners, and which way up the picture stands. The engine sets it from its options at start
// (EngineOptions::screen); tests and the window change it through the setters. Main thread only.
//
// The orientation follows the device's (Input::GetDeviceOrientation) while the device stands in
// one of the four screen orientations; lying flat or unknown, it is told by the screen's shape.
// Turning the device does not swap the width and height: whoever simulates a turn sets the new
// resolution too.

#include "platform/math/Rect.h"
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

    // Throws ArgumentException unless both sides are 1..MaxSide. The safe area keeps its place
    // on the glass: it scales with the resolution.
    static void SetResolution(int width, int height);
    // Throws ArgumentException when negative or not finite.
    static void SetDpi(float dpi);
    // Throws ArgumentException unless the rectangle lies within the screen.
    static void SetSafeArea(const Rect& area);

    // The engine, at start. Settings it cannot take are replaced by the defaults, with a warning
    // on the console, so a bad option never stops the engine from starting.
    static void Reset(const ScreenSettings& settings);
};

}  // namespace Platform
