/*
 * Runs a popup with a title, an information text and one continue button. RegisterTemplate stores
 * Build under the screen's template name, and Build creates the widgets and hands the button to
 * the controller. OnShow then listens to that button, a click runs OnContinue, which asks UIAdmin
 * to hide the screen, and OnHide drops the listener again.
 */
#include "game/ui/viewcontrollers/journey/JourneyInfoViewController.h"

#include <string>

#include "game/ui/common/TemplateParts.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::ViewControllers::Journey {

using Common::TemplateParts;

// Must stay paired with OnHide: a listener left behind would be added a second time on the next
// show, so one click would run OnContinue twice.
void JourneyInfoViewController::OnShow() {
    ViewController::OnShow();
    if (auto* button = ContinueButton_.GetOrNull()) button->Clicked.Add(this, &JourneyInfoViewController::OnContinue);
}

void JourneyInfoViewController::OnHide() {
    ViewController::OnHide();
    if (auto* button = ContinueButton_.GetOrNull()) button->Clicked.Remove(this, &JourneyInfoViewController::OnContinue);
}

void JourneyInfoViewController::OnContinue() { Kivo::Systems::UISystem::UIAdmin::Hide(this); }

void JourneyInfoViewController::Build(Platform::GameObject& root, JourneyInfoViewController& screen) {
    TemplateParts::InteractiveScreenRoot(root);
    Platform::GameObject* panel = TemplateParts::AnchoredChild(root, "Panel", {0.5f, 0.5f}, {900, 1000});
    panel->AddComponent<Platform::UI::Image>()->SetColor({0.95f, 0.9f, 0.75f, 1});
    TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(*panel, "Title", {0.5f, 1}, {800, 120}, {0, -60}), "Text",
                                  "journey_title", 80);
    TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(*panel, "Info", {0.5f, 0.5f}, {800, 500}, {0, 40}), "Text",
                                  "journey_info", 48);
    // OnShow and OnHide reach the button only through this reference; while it is unset they skip
    // the subscription and clicks do nothing.
    screen.ContinueButton_ = TemplateParts::LocalizedButton(*panel, "ContinueButton", {0.5f, 0}, {480, 140}, {0, 60},
                                                            {0.25f, 0.6f, 0.3f, 1}, "continue", 56);
}

void JourneyInfoViewController::RegisterTemplate() {
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<JourneyInfoViewController>(std::string(TemplateName), &Build);
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Journey
