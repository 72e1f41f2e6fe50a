/*
 * Raises a dim window at start-up and serves later reads and changes, all through one handler that
 * is made when first needed. Initialize goes through GetBrightness and SetBrightness, so a failed
 * Java call is logged there and does not stop start-up. The handler is kept because it remembers
 * the brightness set on the window.
 */
#include "game/utilities/BrightnessAdmin.h"

#include <fmt/format.h>

#include <memory>

#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/utilities/AndroidBrightnessHandler.h"

namespace ZuvodoRazidav::Utilities {

const Kivo::Core::Logging::DomainLogger& BrightnessAdmin::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("BrightnessAdmin", Platform::Color{1.0f, 0.9f, 0.5f, 1.0f});
    return logger;
}

namespace {
// Made at the first brightness call and kept for the process.
std::unique_ptr<AndroidBrightnessHandler>& HandlerSlot() {
    static std::unique_ptr<AndroidBrightnessHandler> handler;
    return handler;
}
}  // namespace

AndroidBrightnessHandler& BrightnessAdmin::AndroidHandler() {
    std::unique_ptr<AndroidBrightnessHandler>& handler = HandlerSlot();
    // If the constructor throws, the slot stays empty and the next call tries again.
    if (!handler) handler = std::make_unique<AndroidBrightnessHandler>();
    return *handler;
}

// The bounds themselves count as reached: 0.1 gives 0.25, 0.25 and 0.5 give 0.75, and 0.75 gives
// none.
std::optional<float> BrightnessAdmin::RaisedBrightness(float current) {
    if (current < MinimumBrightness) return MinimumBrightness;
    if (current < TargetBrightness) return TargetBrightness;
    return std::nullopt;
}

void BrightnessAdmin::Initialize() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    // Without a data handler the stored choice is unknown and the raise goes ahead.
    if (data && data->UserHasSetBrightness.Value()) return;
    if (const std::optional<float> raised = RaisedBrightness(GetBrightness())) SetBrightness(*raised);
}

float BrightnessAdmin::GetBrightness() {
    Logger().Method("GetBrightness");
    // The handler is fetched inside the lambda so that an exception from making it is caught too.
    return AndroidBrightnessHandler::GetOrFull(Logger(), [] { return AndroidHandler().Get(); });
}

void BrightnessAdmin::SetBrightness(float value) {
    Logger().Method(fmt::format("SetBrightness {:.2f}", value));
    AndroidBrightnessHandler::SetOrLog(Logger(), [value] { AndroidHandler().Set(value); });
}

void BrightnessAdmin::SetBrightnessFromUser(float value) {
    // Stored before the window is changed, so the choice is kept even when the Java call fails.
    if (PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler())
        data->UserHasSetBrightness.SetValue(true);
    SetBrightness(value);
}

// Drops the remembered window brightness together with the handler; the next call makes a new one.
void BrightnessAdmin::ResetForTests() { HandlerSlot().reset(); }

}  // namespace ZuvodoRazidav::Utilities
