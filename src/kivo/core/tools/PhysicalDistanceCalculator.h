#pragma once
// Screen pixels as physical centimetres, so that a gesture threshold feels the same on every
// screen. The density is read at the first conversion and kept for the process: the screen's own
// when it is plausible, else a typical phone's. Main thread (the screen is read there).

namespace Kivo::Core::Tools {

class PhysicalDistanceCalculator {
public:
    // Densities outside this range (inclusive) are taken as the device not knowing its own.
    static constexpr float MinReliableDpi = 50;
    static constexpr float MaxReliableDpi = 1000;
    static constexpr float FallbackDpi = 420;

    static float PixelsToCentimeters(float pixels);
    // The density the conversions use.
    static float ReliableDpi();

    // Test support: the next conversion reads the screen again.
    static void ResetForTests();

private:
    static float ReadReliableDpi();

    static inline float _cachedDpi = 0;
};

}  // namespace Kivo::Core::Tools
