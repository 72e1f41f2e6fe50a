#pragma once
// The older brightness service: the same start-up raise and error texts as BrightnessAdmin, but
// with its Java objects made and let go at every call and without looking at the player's stored
// choice. Nothing calls it; it stays for callers that still use it. Main thread.

#include "kivo/core/logging/DomainLogger.h"

namespace ZuvodoRazidav::Utilities {

class BrightnessHandler {
public:
    BrightnessHandler() = delete;

    static const Kivo::Core::Logging::DomainLogger& Logger();

    static void Initialize();
    // The system's setting / 255; 1 when it cannot be read.
    static float GetBrightness();
    static void SetBrightness(float value);
};

}  // namespace ZuvodoRazidav::Utilities
