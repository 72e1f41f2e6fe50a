/*
 * Builds the name popup's widgets in code and stores a new player name in the persistent data.
 * Build is registered as the template's builder and fills the references that Initialize wires to
 * clicks. OnShow reads the stored change count and shows either the save button or the grey panel.
 * SaveNickname checks the text, writes name and count, tells the opener through its callback and
 * closes the popup.
 */
#include "game/ui/viewcontrollers/profile/EditNameViewController.h"

#include <string>

#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/TemplateParts.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ZuvodoRazidav::UI::ViewControllers::Profile {

namespace {

using Common::TemplateParts;

void Build(Platform::GameObject& root, EditNameViewController& popup) {
    TemplateParts::InteractiveScreenRoot(root);
    Platform::GameObject* panel = TemplateParts::AnchoredChild(root, "Panel", {0.5f, 0.5f}, {900, 700});
    panel->AddComponent<Platform::UI::Image>()->SetColor({0.14f, 0.18f, 0.3f, 1});
    TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(*panel, "Title", {0.5f, 1}, {700, 140}, {0, -20}),
                                  "Label", "profile_edit_name", 64);
    Platform::GameObject* box = TemplateParts::AnchoredChild(*panel, "NameField", {0.5f, 1}, {760, 130}, {0, -220});
    auto* background = box->AddComponent<Platform::UI::Image>();
    background->SetColor({0.95f, 0.95f, 0.98f, 1});
    auto* field = box->AddComponent<Platform::UI::InputField>();
    field->SetTargetGraphic(background);
    field->SetCharacterLimit(EditNameViewController::NameCharacterLimit);
    auto* text = TemplateParts::Label(*box, "Text", "", 52)->GetComponent<Platform::UI::Text>();
    text->SetColor({0.1f, 0.1f, 0.15f, 1});
    text->SetRaycastTarget(false);
    field->SetTextComponent(text);
    popup.NameInputField_ = field;
    popup.SaveButton_ = TemplateParts::LocalizedButton(*panel, "SaveNameButton", {0.5f, 0}, {420, 130}, {0, 60},
                                                       Platform::Color{0.2f, 0.6f, 0.3f, 1}, "save", 56);
    // Has the same anchor, size and offset as the save button, so that one takes the other's
    // place. It starts inactive, and OnShow decides which of the two is seen.
    Platform::GameObject* disabled = TemplateParts::AnchoredChild(*panel, "DisableButton", {0.5f, 0}, {420, 130}, {0, 60});
    disabled->AddComponent<Platform::UI::Image>()->SetColor({0.4f, 0.4f, 0.45f, 1});
    TemplateParts::LocalizedLabel(*disabled, "Label", "profile_name_changes_used", 36);
    disabled->SetActive(false);
    popup.DisableButton_ = disabled;
    popup.CloseButton_ = TemplateParts::CloseButton(*panel);
}

}  // namespace

void EditNameViewController::RegisterTemplate() {
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<EditNameViewController>(std::string(TemplateName), &Build);
}

void EditNameViewController::Initialize() {
    if (SimpleButton* save = SaveButton_.GetOrNull()) save->Clicked.Add(this, &EditNameViewController::SaveNickname);
    if (SimpleButton* close = CloseButton_.GetOrNull()) close->Clicked.Add([this] { HideSelf(); });
}

void EditNameViewController::OnShow() {
    _data = ViewData();
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    const int changes = data ? data->PlayerNameChangeCount.Value() : 0;
    // For whole numbers, above 1 and below 2 are exact opposites, so just one of the two objects
    // shows: counts 0 and 1 give the save button, 2 gives the grey panel. A new limit has to
    // change both tests. With no data handler the count is taken as 0.
    SetActive(DisableButton_, changes > 1);
    SetActive(SaveButton_, changes < MAX_NAME_CHANGE_COUNT);
}

bool EditNameViewController::OnBackKey() {
    HideSelf();
    return true;
}

void EditNameViewController::SaveNickname() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    Platform::UI::InputField* field = NameInputField_.GetOrNull();
    if (!data || !field) return;
    const std::string name = field->Text();
    // Tested before anything is written, so an empty or unchanged text uses up none of the allowed
    // changes.
    if (name.empty() || name == data->PlayerName.Value()) return;
    data->PlayerName.SetValue(name);
    data->PlayerNameChangeCount.SetValue(data->PlayerNameChangeCount.Value() + 1);
    // Comes after both writes because the listener may read the name back: the profile popup
    // redraws its label from the stored value.
    if (_data.OnNameChanged) _data.OnNameChanged();
    HideSelf();
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Profile
