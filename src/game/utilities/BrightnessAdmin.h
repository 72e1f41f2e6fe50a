#pragma once
// The brightness of the game's window: at start-up a dim screen is raised (below 0.25 to 0.25,
// below 0.75 to 0.75) unless the player has chosen a brightness in the settings
// ("user_has_set_brightness"); the settings screen reads and sets it. The Android calls go through
// one AndroidBrightnessHandler made at the first call; every failure of them is logged, and a
// failed read gives full brightness, so start-up then changes nothing. Main thread.

#include <optional>

#include "kivo/core/logging/DomainLogger.h"

namespace ZuvodoRazidav::Utilities {

class AndroidBrightnessHandler;

class BrightnessAdmin {
public:
    static constexpr float MinimumBrightness = 0.25f;
    static constexpr float TargetBrightness = 0.75f;

    BrightnessAdmin() = delete;

    static const Kivo::Core::Logging::DomainLogger& Logger();

    static void Initialize();
    // 0..1 (a system value above 255 reads as more); 1 when it cannot be read.
    static float GetBrightness();
    static void SetBrightness(float value);
    // The settings slider's change: the choice is stored, then applied.
    static void SetBrightnessFromUser(float value);

    // What start-up sets for a screen at `current`; none: it is bright enough.
    static std::optional<float> RaisedBrightness(float current);

    static void ResetForTests();

private:
    static AndroidBrightnessHandler& AndroidHandler();
};

}  // namespace ZuvodoRazidav::Utilities
