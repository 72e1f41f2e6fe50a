/*
 * Decides from the stored onboarding flag and the arena's state whether the object is shown, then
 * which text container is, and hooks up the button. What Initialize draws is a snapshot, while
 * ShowComingSoon asks for the arena's state again at each tap, so the popup follows the state at
 * that moment.
 */
#include "game/ui/common/ComingSoonActivatorView.h"

#include <string>

#include "game/main/Game.h"
#include "game/meta/eliterounds/EliteRoundsComingSoonViewController.h"
#include "game/meta/eliterounds/EliteRoundsEvent.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/ComingSoonViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"

namespace ZuvodoRazidav::UI::Common {

namespace {
using Meta::EliteRounds::EliteRoundsEvent;

void Write(const Platform::Ref<Kivo::Core::Tools::CompositeRichText>& text, int number) {
    if (auto* alive = text.GetOrNull()) alive->SetText(std::to_string(number));
}
}  // namespace

void ComingSoonActivatorView::Initialize() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    // Without a data handler the onboarding counts as not done, so only an active arena shows the
    // view, with 1 as the level number.
    const bool onboardingComplete = data && data->EliteRoundsState.Value().OnboardingComplete;
    const bool arenaActive = EliteRoundsEvent::IsActive();
    if (!onboardingComplete && !arenaActive) {
        GetGameObject()->SetActive(false);
        return;
    }
    GetGameObject()->SetActive(true);
    SetActive(LevelTextContainer_, arenaActive);
    SetActive(ArenaTextContainer_, !arenaActive);
    Write(RoundText_, EliteRoundsEvent::RoundNumber());
    Write(LevelText_, data ? data->CurrentVisualLevelNumber() : 1);
    if (auto* button = Button_.GetOrNull()) {
        // Removing before adding is what keeps a second Initialize from making one tap open the
        // popup twice.
        button->Clicked.Remove(&ComingSoonActivatorView::ShowComingSoon);
        button->Clicked.Add(&ComingSoonActivatorView::ShowComingSoon);
    }
}

void ComingSoonActivatorView::ShowComingSoon() {
    using Kivo::Systems::UISystem::UIAdmin;
    if (EliteRoundsEvent::IsActive())
        UIAdmin::Show<ViewControllers::ComingSoonViewController>();
    else
        UIAdmin::Show<Meta::EliteRounds::EliteRoundsComingSoonViewController>();
}

}  // namespace ZuvodoRazidav::UI::Common
