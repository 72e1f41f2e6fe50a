#include "game/utilities/BrightnessAdmin.h"

#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include <fmt/format.h>

namespace ZuvodoRazidav::Utilities {

const Kivo::Core::Logging::DomainLogger& BrightnessAdmin::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("BrightnessAdmin", Platform::Color{1.0f, 0.9f, 0.5f, 1.0f});
    return logger;
}

float BrightnessAdmin::GetBrightness() { return _windowBrightness; }

void BrightnessAdmin::SetBrightness(float value) {
    Logger().DebugInfo("SetBrightness " + fmt::format("{:.2f}", value));
    _windowBrightness = value;
}

void BrightnessAdmin::SetBrightnessFromUser(float value) {
    if (PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler())
        data->UserHasSetBrightness.SetValue(true);
    SetBrightness(value);
}

}  // namespace ZuvodoRazidav::Utilities
