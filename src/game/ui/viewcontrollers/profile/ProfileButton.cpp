/*
 * Connects the button to the statistics popup: Start fills in the stored picture and subscribes
 * the click, a click shows the popup with a callback, and that callback brings a newly chosen
 * picture back here. OnDestroy undoes the subscription.
 */
#include "game/ui/viewcontrollers/profile/ProfileButton.h"

#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/profile/ProfilePictures.h"
#include "game/ui/viewcontrollers/profile/ProfileStatsViewController.h"
#include "game/utilities/MiscUtilities.h"
#include "kivo/systems/uisystem/UIAdmin.h"

namespace ZuvodoRazidav::UI::ViewControllers::Profile {

void ProfileButton::Start() {
    if (auto* button = SimpleButton_.GetOrNull()) button->Clicked.Add(this, &ProfileButton::ShowEditProfileView);
    if (Platform::UI::Image* picture = ProfilePicture_.GetOrNull()) picture->SetSprite(ProfilePictures::Stored());
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    // Without stored data the name counts as empty, and the mark follows what IsDefaultPlayerName
    // says of that.
    const std::string name = data ? data->PlayerName.Value() : std::string();
    if (Platform::GameObject* warning = WarningIcon_.GetOrNull())
        warning->SetActive(Utilities::MiscUtilities::IsDefaultPlayerName(name));
}

void ProfileButton::OnDestroy() {
    if (auto* button = SimpleButton_.GetOrNull()) button->Clicked.Remove(this, &ProfileButton::ShowEditProfileView);
}

void ProfileButton::ShowEditProfileView() {
    // The callback lives in the popup's data and can outlast this button, so it holds a Ref and
    // checks it at each call instead of capturing this.
    Platform::Ref<ProfileButton> self(this);
    ProfileStatsData data;
    data.OnPictureChanged = [self](const Platform::Sprite* sprite) {
        if (ProfileButton* button = self.GetOrNull()) button->OnChangeProfilePicture(sprite);
    };
    Kivo::Systems::UISystem::UIAdmin::Show<ProfileStatsViewController>(std::move(data));
}

void ProfileButton::OnChangeProfilePicture(const Platform::Sprite* sprite) {
    if (Platform::UI::Image* picture = ProfilePicture_.GetOrNull()) picture->SetSprite(sprite);
    SetActive(WarningIcon_, false);
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Profile
