#include "kivo/core/tools/PhysicalDistanceCalculator.h"

#include "platform/render/Screen.h"

namespace Kivo::Core::Tools {

namespace {
constexpr float CentimetersPerInch = 2.54f;
}

float PhysicalDistanceCalculator::PixelsToCentimeters(float pixels) {
    return pixels / ReliableDpi() * CentimetersPerInch;
}

float PhysicalDistanceCalculator::ReliableDpi() {
    if (_cachedDpi <= 0) _cachedDpi = ReadReliableDpi();
    return _cachedDpi;
}

float PhysicalDistanceCalculator::ReadReliableDpi() {
    const float dpi = Platform::Screen::Dpi();
    // The simulated device's Java side has no display metrics to ask instead.
    if (dpi >= MinReliableDpi && dpi <= MaxReliableDpi) return dpi;
    return FallbackDpi;
}

void PhysicalDistanceCalculator::ResetForTests() { _cachedDpi = 0; }

}  // namespace Kivo::Core::Tools
