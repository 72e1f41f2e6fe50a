/*
 * Builds the announcement panel and chains the arena-end explanation to its closing. The buttons
 * and the back key only call HideSelf; the follow-up lives in OnHide, so it does not depend on
 * which of them was used. A flag in the persistent elite rounds state decides whether the
 * explanation is still due.
 */
#include "game/ui/viewcontrollers/NewLevelsArrivedViewController.h"

#include <string>

#include "game/main/Game.h"
#include "game/meta/eliterounds/EliteRoundsEndOnboardingViewController.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/TemplateParts.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::ViewControllers {

void NewLevelsArrivedViewController::RegisterTemplate() {
    using Common::TemplateParts;
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<NewLevelsArrivedViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, NewLevelsArrivedViewController& popup) {
            TemplateParts::InteractiveScreenRoot(root);
            Platform::GameObject* panel = TemplateParts::AnchoredChild(root, "Panel", {0.5f, 0.5f}, {900, 800});
            panel->AddComponent<Platform::UI::Image>()->SetColor({0.14f, 0.24f, 0.3f, 1});
            TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(*panel, "Title", {0.5f, 0.6f}, {800, 300}),
                                          "Label", "new_levels_arrived", 64);
            popup.PlayButton_ = TemplateParts::LocalizedButton(*panel, "PlayButton", {0.5f, 0}, {420, 130}, {0, 60},
                                                               Platform::Color{0.2f, 0.6f, 0.3f, 1}, "main_menu.play", 56);
            // Both button references must be filled in here, since Initialize attaches its
            // handlers through them and passes over an empty one.
            popup.CloseButton_ = TemplateParts::CloseButton(*panel);
        });
}

void NewLevelsArrivedViewController::ShowNewLevelsView() {
    Kivo::Systems::UISystem::UIAdmin::Show<NewLevelsArrivedViewController>();
}

void NewLevelsArrivedViewController::Initialize() {
    // Play does the same as close: it hides the popup and starts no level from here.
    if (auto* play = PlayButton_.GetOrNull()) play->Clicked.Add([this] { HideSelf(); });
    if (auto* close = CloseButton_.GetOrNull()) close->Clicked.Add([this] { HideSelf(); });
}

bool NewLevelsArrivedViewController::OnBackKey() {
    HideSelf();
    return true;
}

void NewLevelsArrivedViewController::OnHide() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    // Without persistent data there is no way to tell whether the explanation was already shown,
    // nor to record it, so none is shown. The check runs on every hide and lets only an unset flag
    // through.
    if (!data || data->EliteRoundsState.Value().ArenaEndOnboardingComplete) return;
    Kivo::Systems::UISystem::UIAdmin::Show<Meta::EliteRounds::EliteRoundsEndOnboardingViewController>();
    // The flag is set right after the show call, without waiting for the explanation to be closed:
    // it records that it was shown, not that the player finished it.
    data->EliteRoundsState.Edit([](Meta::EliteRounds::EliteRoundsState& state) { state.ArenaEndOnboardingComplete = true; });
}

}  // namespace ZuvodoRazidav::UI::ViewControllers
