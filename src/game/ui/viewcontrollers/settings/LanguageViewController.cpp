/*
 * Builds the language popup's objects in code and connects its two closing buttons. Build lays the
 * panel out, adds one button per table entry and stores the select and close buttons in the popup,
 * where Initialize subscribes to them. The language buttons get no handler here: each carries a
 * LanguageButton component that is given its language, its button and its mark.
 */
#include "game/ui/viewcontrollers/settings/LanguageViewController.h"

#include <string>

#include "game/ui/common/LanguageButton.h"
#include "game/ui/common/TemplateParts.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/app/SystemLanguage.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::ViewControllers::Settings {

namespace {

using Common::TemplateParts;

// The languages the game ships texts for, each under its own name.
struct ShippedLanguage {
    Platform::SystemLanguage language;
    std::string_view name;
};
// Table order is the order from top to bottom. The names are passed on as plain text, not as
// localization keys like the title's, so each language keeps its own name whichever one is active.
constexpr ShippedLanguage ShippedLanguages[] = {
    {Platform::SystemLanguage::English, "English"},
    {Platform::SystemLanguage::Turkish, "Türkçe"},
};

void AddLanguageButton(Platform::GameObject& panel, const ShippedLanguage& shipped, float y) {
    auto* button = TemplateParts::Button(panel, std::string("Language_") + Platform::SystemLanguageName(shipped.language),
                                         {0.5f, 1}, {700, 120}, {0, y}, Platform::Color{0.25f, 0.35f, 0.6f, 1},
                                         shipped.name, 56);
    Platform::GameObject* mark = TemplateParts::AnchoredChild(*button->GetGameObject(), "Selected", {1, 0.5f}, {60, 60}, {-30, 0});
    auto* markImage = mark->AddComponent<Platform::UI::Image>();
    markImage->SetColor({0.3f, 0.9f, 0.4f, 1});
    // The mark is only decoration on top of the button; with its raycast target off, a tap there
    // goes to the button's own graphic.
    markImage->SetRaycastTarget(false);
    auto* languageButton = button->GetGameObject()->AddComponent<Common::LanguageButton>();
    languageButton->Language_ = shipped.language;
    languageButton->Button_ = button;
    languageButton->Toggle_ = mark;
}

void Build(Platform::GameObject& root, LanguageViewController& popup) {
    TemplateParts::InteractiveScreenRoot(root);
    Platform::GameObject* panel = TemplateParts::AnchoredChild(root, "Panel", {0.5f, 0.5f}, {900, 900});
    panel->AddComponent<Platform::UI::Image>()->SetColor({0.14f, 0.18f, 0.3f, 1});
    TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(*panel, "Title", {0.5f, 1}, {700, 140}, {0, -20}),
                                  "Label", "language", 72);
    // Rows step down by 140 for buttons 120 high, a gap of 20: English at -190, Turkish at -330,
    // and a third entry would land at -470.
    float y = -190;
    for (const ShippedLanguage& shipped : ShippedLanguages) {
        AddLanguageButton(*panel, shipped, y);
        y -= 140;
    }
    popup.SelectButton_ = TemplateParts::LocalizedButton(*panel, "SelectButton", {0.5f, 0}, {420, 120}, {0, 40},
                                                         Platform::Color{0.2f, 0.6f, 0.3f, 1}, "select", 52);
    popup.CloseButton_ = TemplateParts::CloseButton(*panel);
}

}  // namespace

void LanguageViewController::RegisterTemplate() {
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<LanguageViewController>(std::string(TemplateName), &Build);
}

void LanguageViewController::Initialize() {
    if (SimpleButton* select = SelectButton_.GetOrNull()) select->Clicked.Add([this] { HideSelf(); });
    if (SimpleButton* close = CloseButton_.GetOrNull()) close->Clicked.Add([this] { HideSelf(); });
}

bool LanguageViewController::OnBackKey() {
    HideSelf();
    return true;
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Settings
