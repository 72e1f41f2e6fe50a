/*
 * Ties one button to one language. Start subscribes to the click and to language changes and
 * OnDestroy undoes both; Refresh compares the current language with the button's own.
 */
#include "game/ui/common/LanguageButton.h"

#include "kivo/systems/localization/LocalizationAdmin.h"

namespace ZuvodoRazidav::UI::Common {

using Kivo::Systems::Localization::LocalizationAdmin;

void LanguageButton::Start() {
    if (auto* button = Button_.GetOrNull()) button->Clicked.Add(this, &LanguageButton::Select);
    LocalizationAdmin::OnLanguageChanged.Add(this, &LanguageButton::Refresh);
    // Draws the first state at once instead of waiting for a language change.
    Refresh();
}

void LanguageButton::OnDestroy() {
    LocalizationAdmin::OnLanguageChanged.Remove(this, &LanguageButton::Refresh);
    if (auto* button = Button_.GetOrNull()) button->Clicked.Remove(this, &LanguageButton::Select);
}

void LanguageButton::Refresh() {
    // IsInitialized is tested first, so CurrentLanguage is not asked before localization is ready.
    if (Platform::GameObject* toggle = Toggle_.GetOrNull())
        toggle->SetActive(LocalizationAdmin::IsInitialized() && LocalizationAdmin::CurrentLanguage() == Language_);
}

void LanguageButton::Select() {
    LocalizationAdmin::SetLanguage(Language_);
    SetActive(Toggle_, true);
}

}  // namespace ZuvodoRazidav::UI::Common
