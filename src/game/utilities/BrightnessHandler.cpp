/*
 * Offers the start-up raise, the read and the write with a new AndroidBrightnessHandler for each
 * call. No brightness is remembered in between, so a read after a write still gives the system
 * setting and not the value put on the window.
 */
#include "game/utilities/BrightnessHandler.h"

#include <fmt/format.h>

#include <optional>

#include "game/utilities/AndroidBrightnessHandler.h"
#include "game/utilities/BrightnessAdmin.h"

namespace ZuvodoRazidav::Utilities {

const Kivo::Core::Logging::DomainLogger& BrightnessHandler::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("BrightnessHandler", Platform::Color{1.0f, 0.85f, 0.45f, 1.0f});
    return logger;
}

void BrightnessHandler::Initialize() {
    // A system setting of 51 reads as 0.2, so the window is set to 0.25.
    if (const std::optional<float> raised = BrightnessAdmin::RaisedBrightness(GetBrightness())) SetBrightness(*raised);
}

float BrightnessHandler::GetBrightness() {
    Logger().Method("GetBrightness");
    return AndroidBrightnessHandler::GetOrFull(Logger(), [] { return AndroidBrightnessHandler().Get(); });
}

void BrightnessHandler::SetBrightness(float value) {
    Logger().Method(fmt::format("SetBrightness {:.2f}", value));
    AndroidBrightnessHandler::SetOrLog(Logger(), [value] { AndroidBrightnessHandler().Set(value); });
}

}  // namespace ZuvodoRazidav::Utilities
