/*
 * Converts between pixels and lengths by way of one cached density. The conversions all reach
 * GetReliableDPI, which measures when the cache is empty and, on Android, turns to GetAndroidDPI
 * if the screen's own figure is implausible. ResetCache forces a new measurement.
 */
#include "kivo/core/tools/PhysicalDistanceCalculator.h"

#include <exception>

#include <fmt/format.h>

#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/PlayerActivity.h"
#include "platform/app/Application.h"
#include "platform/app/Debug.h"
#include "platform/app/SystemInfo.h"
#include "platform/lang/FloatText.h"
#include "platform/render/Screen.h"

namespace Kivo::Core::Tools {

namespace {

constexpr float CentimetersPerInch = 2.54f;
constexpr float MinDPI = 50;
constexpr float MaxDPI = 1000;

}  // namespace

float PhysicalDistanceCalculator::GetReliableDPI() {
    if (_cachedDPI > 0) return _cachedDPI;
    float dpi = Platform::Screen::Dpi();
    // A reading of 30 asks the display metrics on Android and elsewhere falls through to 420. A
    // NaN fails all three comparisons, so it skips the metrics and also ends as 420.
    if ((dpi > MaxDPI || dpi <= 0 || dpi < MinDPI) && Platform::Application::Platform() == Platform::RuntimePlatform::Android)
        dpi = GetAndroidDPI();
    // The result is always within 50..1000, so callers may divide by it. The 160 of a failed
    // Android read lies in that range and is kept, not replaced by 420.
    _cachedDPI = dpi >= MinDPI && dpi <= MaxDPI ? dpi : ANDROID_DEFAULT_DPI;
    return _cachedDPI;
}

float PhysicalDistanceCalculator::GetAndroidDPI() {
    try {
        // Declared in the order taken, so they are released in reverse.
        Platform::AndroidJavaClass player(Platform::PlayerActivity::ClassName);
        Platform::AndroidJavaObject activity = player.GetStatic<Platform::AndroidJavaObject>("currentActivity");
        // Starts as an empty Java object that getMetrics fills in below, so its fields may be read
        // only after that call.
        Platform::AndroidJavaObject metrics("android.util.DisplayMetrics");
        Platform::AndroidJavaObject windowManager = activity.Call<Platform::AndroidJavaObject>("getWindowManager");
        Platform::AndroidJavaObject display = windowManager.Call<Platform::AndroidJavaObject>("getDefaultDisplay");
        display.Call("getMetrics", metrics);
        const float mean = (metrics.Get<float>("xdpi") + metrics.Get<float>("ydpi")) * 0.5f;
        return mean > MinDPI && mean < MaxDPI ? mean : FALLBACK_DPI;
    } catch (const std::exception& error) {
        Platform::Debug::LogWarning(std::string("Failed to get Android DPI: ") + error.what());
        return FALLBACK_DPI;
    }
}

// At 420 dpi, 840 pixels are 2 inches, which PixelsToCentimeters turns into 5.08.
float PhysicalDistanceCalculator::PixelsToInches(float pixels) { return pixels / GetReliableDPI(); }

float PhysicalDistanceCalculator::PixelsToCentimeters(float pixels) {
    return PixelsToInches(pixels) * CentimetersPerInch;
}

// The inverse of PixelsToCentimeters: at 420 dpi, 5.08 cm are 2 inches and so 840 pixels.
float PhysicalDistanceCalculator::CentimetersToPixels(float centimeters) {
    return centimeters / CentimetersPerInch * GetReliableDPI();
}

void PhysicalDistanceCalculator::ResetCache() { _cachedDPI = -1; }

float PhysicalDistanceCalculator::GetIosDpi() {
    return Platform::SystemInfo::DeviceModel().starts_with("iPad") ? IOS_TABLET_DPI : IOS_DEFAULT_DPI;
}

// Measures and caches the density if that has not happened yet. With 1080x2400 pixels at 420 dpi
// the last line reads 6.53cm x 14.51cm.
std::string PhysicalDistanceCalculator::GetDPIDebugInfo() {
    using Platform::FloatText::ToString;
    const int width = Platform::Screen::Width(), height = Platform::Screen::Height();
    return "Device: " + Platform::SystemInfo::DeviceModel() + "\nPlatform: " +
           Platform::RuntimePlatformName(Platform::Application::Platform()) + "\n" +
           fmt::format("Engine screen DPI: {0}\n", ToString(Platform::Screen::Dpi())) +
           fmt::format("Reliable DPI: {0}\n", ToString(GetReliableDPI())) +
           fmt::format("Screen Size: {0}x{1}\n", width, height) +
           fmt::format("Physical Size: {0:.2f}cm x {1:.2f}cm", PixelsToCentimeters(static_cast<float>(width)),
                       PixelsToCentimeters(static_cast<float>(height)));
}

}  // namespace Kivo::Core::Tools
