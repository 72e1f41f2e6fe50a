/*
 * Lets the player pick a profile picture from a grid and opens the name popup. A tap on a picture
 * changes just the highlight, the large preview and _profilePictureIndex; the choice reaches the
 * persistent data when the save button is clicked, and closing by the other ways drops it. A name
 * change is stored by the name popup itself, which calls back here so that the label and this
 * popup's own opener are updated. OnShow starts again from the stored values.
 */
#include "game/ui/viewcontrollers/profile/EditProfileViewController.h"

#include <string>

#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/TemplateParts.h"
#include "game/ui/viewcontrollers/profile/EditNameViewController.h"
#include "game/ui/viewcontrollers/profile/ProfilePictures.h"
#include "game/utilities/MiscUtilities.h"
#include "kivo/systems/localization/LocalizationAdmin.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::ViewControllers::Profile {

namespace {

using Common::TemplateParts;
using Kivo::Systems::Localization::LocalizationAdmin;

PersistentData::PersistentDataHandler* StoredData() { return Main::Game::PersistentDataHandler(); }

ProfileAvatarButton* AvatarButton(Platform::GameObject& grid, int index) {
    constexpr int columns = 4;
    constexpr float size = 170, spacing = 200;
    // Centres the four columns on the anchor and starts a new row after every fourth button. Index
    // 5 is column 1, row 1: x = (1 - 1.5) * 200 = -100 and y = -200. The columns lie at -300,
    // -100, 100 and 300.
    const float x = (static_cast<float>(index % columns) - (columns - 1) / 2.0f) * spacing;
    const float y = -static_cast<float>(index / columns) * spacing;
    auto* button = TemplateParts::Button(grid, "Avatar" + std::to_string(index + 1), {0.5f, 1}, {size, size}, {x, y},
                                         Platform::Color{0.3f, 0.3f, 0.4f, 1}, "", 10);
    Platform::GameObject& object = *button->GetGameObject();
    Platform::GameObject* defaultFrame = TemplateParts::Panel(object, "DefaultFrame", {0.3f, 0.3f, 0.4f, 1});
    Platform::GameObject* selectedFrame = TemplateParts::Panel(object, "SelectedFrame", {1, 0.8f, 0.2f, 1});
    Platform::GameObject* picture = TemplateParts::AnchoredChild(object, "Picture", {0.5f, 0.5f}, {size - 24, size - 24});
    auto* avatar = object.AddComponent<ProfileAvatarButton>();
    avatar->Button_ = button;
    avatar->DefaultFrame_ = defaultFrame;
    avatar->SelectedFrame_ = selectedFrame;
    avatar->ProfileImage_ = picture->AddComponent<Platform::UI::Image>();
    // The frames and the picture lie on top of the button's own graphic; with raycasts off they
    // take no pointer hits and leave those to the button.
    for (Platform::GameObject* frame : {defaultFrame, selectedFrame})
        frame->GetComponent<Platform::UI::Image>()->SetRaycastTarget(false);
    avatar->ProfileImage_->SetRaycastTarget(false);
    return avatar;
}

void Build(Platform::GameObject& root, EditProfileViewController& popup) {
    TemplateParts::InteractiveScreenRoot(root);
    Platform::GameObject* panel = TemplateParts::AnchoredChild(root, "Panel", {0.5f, 0.5f}, {960, 1400});
    panel->AddComponent<Platform::UI::Image>()->SetColor({0.14f, 0.18f, 0.3f, 1});
    Platform::GameObject* current = TemplateParts::AnchoredChild(*panel, "CurrentPicture", {0.5f, 1}, {240, 240}, {0, -60});
    popup.CurrentProfilePicture_ = current->AddComponent<Platform::UI::Image>();
    popup.NameText_ = TemplateParts::Label(*TemplateParts::AnchoredChild(*panel, "Name", {0.5f, 1}, {600, 110}, {-80, -320}),
                                           "Label", "", 60)
                          ->GetComponent<Platform::UI::Text>();
    popup.EditNameButton_ = TemplateParts::LocalizedButton(*panel, "EditNameButton", {0.5f, 1}, {220, 100}, {330, -325},
                                                           Platform::Color{0.25f, 0.35f, 0.6f, 1}, "profile_edit_name", 40);
    Platform::GameObject* grid = TemplateParts::AnchoredChild(*panel, "Pictures", {0.5f, 1}, {900, 600}, {0, -470});
    // A button's position in this vector is its picture index, which the click handlers and the
    // selection rely on, so the order must stay that of ProfilePictures.
    for (int i = 0; i < ProfilePictures::Count(); ++i) popup.ProfilePicturesButton_.emplace_back(AvatarButton(*grid, i));
    popup.SaveButton_ = TemplateParts::LocalizedButton(*panel, "SaveButton", {0.5f, 0}, {420, 130}, {0, 60},
                                                       Platform::Color{0.2f, 0.6f, 0.3f, 1}, "save", 56);
    popup.CloseButton_ = TemplateParts::CloseButton(*panel);
}

}  // namespace

void EditProfileViewController::RegisterTemplate() {
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<EditProfileViewController>(std::string(TemplateName), &Build);
}

void EditProfileViewController::Initialize() {
    if (SimpleButton* edit = EditNameButton_.GetOrNull())
        edit->Clicked.Add(this, &EditProfileViewController::EditNameButtonOnClicked);
    if (SimpleButton* close = CloseButton_.GetOrNull()) close->Clicked.Add([this] { HideSelf(); });
    if (SimpleButton* save = SaveButton_.GetOrNull()) save->Clicked.Add(this, &EditProfileViewController::SaveButtonOnClicked);
    LocalizationAdmin::OnLanguageChanged.Add(this, &EditProfileViewController::OnLanguageChanged);
    _subscribed = true;
    // Must be read before the buttons are set up, since InitializeProfilePictureButton compares
    // each index with it to find the one to highlight.
    _profilePictureIndex = ProfilePictures::StoredIndex();
    InitializeProfilePictureButton();
}

void EditProfileViewController::Dispose() {
    // The language event is static and does not belong to this popup, so the handler has to be
    // taken off before the object goes. The flag makes a second Dispose, or one without
    // Initialize, leave the event alone.
    if (_subscribed) LocalizationAdmin::OnLanguageChanged.Remove(this, &EditProfileViewController::OnLanguageChanged);
    _subscribed = false;
}

void EditProfileViewController::InitializeProfilePictureButton() {
    for (std::size_t i = 0; i < ProfilePicturesButton_.size(); ++i) {
        ProfileAvatarButton* avatar = ProfilePicturesButton_[i].GetOrNull();
        if (!avatar) continue;
        const int index = static_cast<int>(i);
        // Captures the index by value, as the loop variable is gone by the time of a click. This
        // adds a listener on each call, so the method is meant to run once, from Initialize.
        if (SimpleButton* button = avatar->Button()) button->Clicked.Add([this, index] { OnProfilePictureSelected(index); });
        const bool selected = index == _profilePictureIndex;
        avatar->SetSelected(selected);
        if (selected) _selectedButton = avatar;
        avatar->SetProfileSprite(ProfilePictures::Get(index));
    }
}

void EditProfileViewController::OnShow() {
    _data = ViewData();
    WriteName();
    // Read again at each showing, so a picture that was tapped but not saved does not come back as
    // the selection.
    _profilePictureIndex = ProfilePictures::StoredIndex();
    if (Platform::UI::Image* current = CurrentProfilePicture_.GetOrNull())
        current->SetSprite(ProfilePictures::Get(_profilePictureIndex));
    OnProfilePictureSelected(_profilePictureIndex);
}

bool EditProfileViewController::OnBackKey() {
    HideSelf();
    return true;
}

// Moves the highlight from the old button to the new one and updates the preview, without storing
// anything. The old button is cleared first, so picking the same one again ends with it selected.
// An index that has no button leaves none highlighted.
void EditProfileViewController::OnProfilePictureSelected(int index) {
    if (ProfileAvatarButton* previous = _selectedButton.GetOrNull()) previous->SetSelected(false);
    _selectedButton = nullptr;
    if (index >= 0 && static_cast<std::size_t>(index) < ProfilePicturesButton_.size())
        if (ProfileAvatarButton* chosen = ProfilePicturesButton_[static_cast<std::size_t>(index)].GetOrNull()) {
            chosen->SetSelected(true);
            _selectedButton = chosen;
        }
    if (Platform::UI::Image* current = CurrentProfilePicture_.GetOrNull()) current->SetSprite(ProfilePictures::Get(index));
    _profilePictureIndex = index;
}

void EditProfileViewController::OnLanguageChanged() { WriteName(); }

// Reads the name from the persistent data each time, so the same method serves a showing, a
// language switch and a name change. Without a data handler an empty name is passed on to
// GetLocalizedPlayerName.
void EditProfileViewController::WriteName() {
    PersistentData::PersistentDataHandler* data = StoredData();
    if (Platform::UI::Text* name = NameText_.GetOrNull())
        name->SetText(Utilities::MiscUtilities::GetLocalizedPlayerName(data ? data->PlayerName.Value() : std::string()));
}

void EditProfileViewController::EditNameButtonOnClicked() {
    // The callback is kept by the name popup and may run later, so it holds a Ref in place of a
    // plain this; if this popup is gone by then, GetOrNull gives null and the call does nothing.
    Platform::Ref<EditProfileViewController> self(this);
    EditNameData data;
    data.OnNameChanged = [self] {
        if (EditProfileViewController* popup = self.GetOrNull()) popup->OnChangeName();
    };
    Kivo::Systems::UISystem::UIAdmin::Show<EditNameViewController>(std::move(data));
}

void EditProfileViewController::SaveButtonOnClicked() {
    // The one place where the chosen index is stored. The opener then gets the sprite itself, so
    // it can show the picture without looking up the index.
    if (PersistentData::PersistentDataHandler* data = StoredData()) data->PlayerProfilePicIndex.SetValue(_profilePictureIndex);
    if (_data.OnPictureChanged) _data.OnPictureChanged(ProfilePictures::Get(_profilePictureIndex));
    HideSelf();
}

// Called by the name popup once the new name is stored, so WriteName already finds it; the news is
// then passed on to whoever opened this popup.
void EditProfileViewController::OnChangeName() {
    WriteName();
    if (_data.OnNameChanged) _data.OnNameChanged();
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Profile
