#pragma once
// The brightness of the game's window, read and set by the settings screen. Built so far: what
// the settings screen needs: the window's brightness kept by this process (full until something
// sets it) and the player's choice stored in "user_has_set_brightness"; the Android calls and the
// start-up raise of a dim screen come with the shell's brightness work. Main thread.

#include "kivo/core/logging/DomainLogger.h"

namespace ZuvodoRazidav::Utilities {

class BrightnessAdmin {
public:
    BrightnessAdmin() = delete;

    static const Kivo::Core::Logging::DomainLogger& Logger();

    // 0..1; 1 when nothing is known.
    static float GetBrightness();
    static void SetBrightness(float value);
    // The settings slider's change: the choice is stored, then applied.
    static void SetBrightnessFromUser(float value);

    static void ResetForTests() { _windowBrightness = 1; }

private:
    static inline float _windowBrightness = 1;
};

}  // namespace ZuvodoRazidav::Utilities
