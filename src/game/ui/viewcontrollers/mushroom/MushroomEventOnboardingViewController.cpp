/*
 * Builds and runs the popup that introduces the seasonal collection. The registered builder lays
 * out the panel and stores the clock and the start button in the controller; Initialize then wires
 * the button, OnShow starts the clock and OnHide stops it. Either part may be absent, in which
 * case its step is skipped.
 */
#include "game/ui/viewcontrollers/mushroom/MushroomEventOnboardingViewController.h"

#include <cstdint>
#include <string>

#include "game/meta/mushroom/MushroomEvent.h"
#include "game/meta/mushroom/MushroomEventConfig.h"
#include "game/ui/common/TemplateParts.h"
#include "game/ui/viewcontrollers/cityrush/CityRushPopupTemplates.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::ViewControllers::Mushroom::Onboarding {

using Meta::Mushroom::MushroomEvent;

void MushroomEventOnboardingViewController::Initialize() {
    if (auto* button = StartButton_.GetOrNull()) button->Clicked.Add([this] { HideSelf(); });
}

void MushroomEventOnboardingViewController::OnShow() {
    const Meta::Mushroom::MushroomEventConfig* config = MushroomEvent::Config();
    // Without a config the countdown starts from zero.
    const std::int64_t seasonSeconds = config ? config->EventDurationSeconds() : 0;
    // Each show starts again from the full length of a season, not from the time left in one. The
    // float holds whole seconds exactly up to 16,777,216, about 194 days.
    if (Common::Clock* clock = Clock_.GetOrNull())
        clock->StartTimer(static_cast<float>(seasonSeconds), nullptr, Common::ClockMode::Countdown);
}

void MushroomEventOnboardingViewController::OnHide() {
    // Keeps the countdown from running on behind a hidden popup.
    if (Common::Clock* clock = Clock_.GetOrNull()) clock->Stop();
}

void MushroomEventOnboardingViewController::RegisterTemplate() {
    using Common::TemplateParts;
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<MushroomEventOnboardingViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, MushroomEventOnboardingViewController& popup) {
            TemplateParts::InteractiveScreenRoot(root);
            Platform::GameObject* panel = TemplateParts::AnchoredChild(root, "Panel", {0.5f, 0.5f}, {900, 900});
            panel->AddComponent<Platform::UI::Image>()->SetColor({0.3f, 0.18f, 0.12f, 1});
            TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(*panel, "Title", {0.5f, 1}, {860, 140}, {0, -40}),
                                          "Label", "mushroom_event_title", 72);
            // Stored for OnShow and OnHide; the start button below is stored for Initialize in the
            // same way.
            popup.Clock_ = CityRush::CityRushPopupTemplates::Countdown(*panel, -190);
            TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(*panel, "Message", {0.5f, 0.5f}, {820, 300}, {0, 20}),
                                          "Label", "mushroom_event_onboarding", 44);
            popup.StartButton_ = TemplateParts::LocalizedButton(*panel, "MushroomStartButton", {0.5f, 0}, {420, 130}, {0, 60},
                                                                {0.35f, 0.7f, 0.3f, 1}, "mushroom_event_start", 56);
        });
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Mushroom::Onboarding
