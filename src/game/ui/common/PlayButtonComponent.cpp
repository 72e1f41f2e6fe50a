#include "game/ui/common/PlayButtonComponent.h"

#include "game/ingame/session/LevelOperations.h"
#include "game/main/Game.h"
#include "game/meta/eliterounds/EliteRoundsEvent.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "kivo/systems/localization/LocalizationAdmin.h"

namespace ZuvodoRazidav::UI::Common {

namespace {
using Kivo::Systems::Localization::LocalizationAdmin;
using Meta::EliteRounds::EliteRoundsEvent;

std::function<void()> ChooseClickAction() {
    if (EliteRoundsEvent::IsActive()) return &InGame::Session::LevelOperations::LoadCurrentLevel;
    if (EliteRoundsEvent::NotActiveShouldStart()) return &EliteRoundsEvent::StartEliteRounds;
    return &InGame::Session::LevelOperations::LoadCurrentLevel;
}
}  // namespace

void PlayButtonComponent::Initialize() {
    _clickAction = ChooseClickAction();
    Button_->Clicked.Add([action = _clickAction] { action(); });
    SetPlayButtonText(GetLevelText(0));
    LocalizationAdmin::OnLanguageChanged.Add(this, &PlayButtonComponent::SetButtonTextOnLanguageChange);
}

std::string PlayButtonComponent::GetLevelText(int offset) {
    if (EliteRoundsEvent::IsActive())
        return LocalizationAdmin::Get("round", {{"number", EliteRoundsEvent::RoundNumber() + offset}});
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    const int number = (data ? data->CurrentVisualLevelNumber() : 1) + offset;
    return LocalizationAdmin::Get("play", {{"number", number}});
}

void PlayButtonComponent::SetPlayButtonText(const std::string& text) { ButtonText_->SetText(text); }

void PlayButtonComponent::SetButtonTextOnLanguageChange() { SetPlayButtonText(GetLevelText(0)); }

std::string PlayButtonComponent::Text() const { return ButtonText_->GetText(); }

void PlayButtonComponent::OnDestroy() {
    LocalizationAdmin::OnLanguageChanged.Remove(this, &PlayButtonComponent::SetButtonTextOnLanguageChange);
}

void PlayButtonComponent::PlayButtonScaleAnimation() {}

}  // namespace ZuvodoRazidav::UI::Common
