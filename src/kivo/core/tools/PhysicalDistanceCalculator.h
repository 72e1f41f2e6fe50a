#pragma once
// Screen pixels as physical lengths, so that a gesture threshold or a hit radius feels the same
// on every screen. The density is measured at the first conversion and kept until ResetCache:
// the screen's own when it lies within 50..1000 dpi (inclusive), else on Android the display
// metrics' ((xdpi + ydpi) / 2 strictly inside 50..1000, else 160; any Java error logs the warning
// "Failed to get Android DPI: " + its message and gives 160), with 420 as the last guard. Off
// Android there are no display metrics: an implausible screen density gives 420. Main thread.

#include <string>

namespace Kivo::Core::Tools {

class PhysicalDistanceCalculator {
public:
    static constexpr float FALLBACK_DPI = 160;
    static constexpr float IOS_DEFAULT_DPI = 326;
    static constexpr float IOS_TABLET_DPI = 264;
    static constexpr float ANDROID_DEFAULT_DPI = 420;

    static float GetReliableDPI();
    static float PixelsToInches(float pixels);
    static float PixelsToCentimeters(float pixels);
    static float CentimetersToPixels(float centimeters);
    // The next conversion measures again.
    static void ResetCache();

    // 264 on a model whose name starts with "iPad", else 326.
    static float GetIosDpi();
    // Six lines: the device, the platform, the engine's and the reliable density, the screen's
    // size in pixels and in centimetres.
    static std::string GetDPIDebugInfo();

private:
    static float GetAndroidDPI();

    // -1 while empty.
    static inline float _cachedDPI = -1;
};

}  // namespace Kivo::Core::Tools
