/*
 * Builds the admin page from the slash-separated paths in the value and method registries: a list
 * of first segments, and for an opened folder its values, methods and subfolders. Start fills the
 * list, and NavigateToPath empties the page and fills it for one folder, so _fields holds controls
 * of the folder in _selectedPath. Edits and method calls go to the registries, and
 * RefreshFieldValues then reads the values back into the open controls and the pinned copies.
 * Entries whose owner is no longer alive are left out of the lists.
 */
#include "framework/core/admin/TamberAdminPanel.h"

#include <algorithm>

#include "framework/core/admin/AdminMethodRegistry.h"
#include "framework/core/admin/AdminValueRegistry.h"
#include "framework/core/admin/PinnedAdminValues.h"
#include "framework/core/servicelocator/Context.h"
#include "platform/lang/InvariantText.h"
#include "platform/loop/Time.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"

namespace Velmo::Tamber::Admin {

namespace {

// Names keep the order in which they were first met, which is the order of their buttons on
// screen.
void AddUnique(std::vector<std::string>& names, std::string name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
}

void DestroyChildren(Platform::Transform* parent) {
    if (!parent) return;
    for (int index = parent->ChildCount() - 1; index >= 0; --index) {
        Platform::GameObject* child = parent->GetChild(index)->GetGameObject();
        // Hidden first, so that a child whose destruction is carried out later does not show
        // beside the new controls.
        child->SetActive(false);
        Platform::Destroy(child);
    }
}

Platform::Transform* GridTransform(const Platform::Ref<Platform::UI::GridLayoutGroup>& grid) {
    Platform::UI::GridLayoutGroup* group = grid.GetOrNull();
    return group ? group->GetTransform() : nullptr;
}

// Only direct entries count: "Game/Audio/Volume" belongs to "Game/Audio", not to "Game". A path
// without a slash is its own parent.
bool IsValueOf(std::string_view path, std::string_view folder) { return TamberAdminPanel::GetParentPath(path) == folder; }

// Gives the first match when a text occurs twice, and -1 when it does not occur.
int IndexOf(const std::vector<std::string>& options, const std::string& text) {
    auto found = std::find(options.begin(), options.end(), text);
    return found == options.end() ? -1 : static_cast<int>(found - options.begin());
}

}  // namespace

// "Game/Audio/Volume" gives "Game". Like GetParentPath, this returns a view into the argument, so
// callers that keep the result make a string of it.
std::string_view TamberAdminPanel::GetRootPath(std::string_view path) {
    const std::size_t slash = path.find('/');
    return slash == std::string_view::npos ? path : path.substr(0, slash);
}

// "Game/Audio/Volume" gives "Game/Audio", and "Game" gives "Game" again. Climbing in a loop
// therefore needs its own test for a slash, as an empty result never marks the top.
std::string_view TamberAdminPanel::GetParentPath(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(0, slash);
}

// Both registries feed one list, so "Game/Speed" as a value and "Game/Reset" as a method yield a
// single "Game".
std::vector<std::string> TamberAdminPanel::GetPathNames() {
    std::vector<std::string> names;
    for (const auto& [member, data] : AdminValueRegistry::MemberData())
        if (data.Instance().IsAlive()) AddUnique(names, std::string(GetRootPath(data.Path())));
    for (const auto& [path, data] : AdminMethodRegistry::MethodData())
        if (data.Instance().IsAlive()) AddUnique(names, std::string(GetRootPath(path)));
    return names;
}

// Returns last segments only. Callers rebuild the full path as folder + "/" + name, and the same
// names are the keys of _fields.
std::vector<std::string> TamberAdminPanel::GetInputFieldNames(std::string_view folder) {
    std::vector<std::string> names;
    for (const auto& [member, data] : AdminValueRegistry::MemberData())
        if (data.Instance().IsAlive() && IsValueOf(data.Path(), folder))
            names.emplace_back(PinnedAdminValues::GetAfterLastSlash(data.Path()));
    return names;
}

const AdminValueInfo* TamberAdminPanel::GetFieldMemberFromPath(std::string_view path) {
    return AdminValueRegistry::GetMemberByPath(path);
}

// Returns full paths, unlike GetInputFieldNames, because a method is called and pinned by its
// whole path.
std::vector<std::string> TamberAdminPanel::GetMethodsWithAdminMethodAttribute(std::string_view folder) {
    std::vector<std::string> paths;
    for (const auto& [path, data] : AdminMethodRegistry::MethodData())
        if (data.Instance().IsAlive() && IsValueOf(path, folder)) paths.push_back(path);
    return paths;
}

std::vector<std::string> TamberAdminPanel::GetChildDirectories(std::string_view folder) {
    // The closing slash keeps "Gameplay/Speed" out of the folder "Game".
    const std::string prefix = std::string(folder) + "/";
    std::vector<std::string> folders;
    const auto tryAdd = [&](std::string_view path) {
        if (path.substr(0, prefix.size()) != prefix) return;
        const std::string_view rest = path.substr(prefix.size());
        // For the folder "Game", "Game/Audio/Volume" leaves "Audio/Volume" and adds "Game/Audio".
        // "Game/Speed" leaves "Speed", which has no slash and is an entry of the folder itself.
        // Deeper levels appear only once their parent is opened.
        const std::size_t slash = rest.find('/');
        if (slash != std::string_view::npos) AddUnique(folders, prefix + std::string(rest.substr(0, slash)));
    };
    for (const auto& [member, data] : AdminValueRegistry::MemberData())
        if (data.Instance().IsAlive()) tryAdd(data.Path());
    for (const auto& [path, data] : AdminMethodRegistry::MethodData())
        if (data.Instance().IsAlive()) tryAdd(path);
    return folders;
}

void TamberAdminPanel::Start() {
    _started = true;
    // The panel opens on the list of root names, with the page closed until a name is chosen.
    if (Platform::GameObject* page = _inputScrollView.GetOrNull()) page->SetActive(false);
    ConstructTamberAdminPanel();
    if (Platform::UI::ScrollRect* list = _buttonScrollRect.GetOrNull()) list->ScrollToTop();
    _contextChanged = ServiceLocator::Context::OnContextChange.Add(this, &TamberAdminPanel::HandleContextChange);
}

void TamberAdminPanel::OnEnable() {
    // Values may have changed while the panel was hidden. Nothing is refreshed before Start has
    // run or while no folder is open.
    if (_started && IsPageOpen()) RefreshFieldValues(_selectedPath, nullptr);
}

void TamberAdminPanel::OnDestroy() {
    // The subscription points at this object and must not outlive it. The token is empty if Start
    // never ran, and then there is nothing to remove.
    if (_contextChanged) ServiceLocator::Context::OnContextChange.Remove(*_contextChanged);
    _contextChanged.reset();
}

bool TamberAdminPanel::IsPageOpen() const {
    Platform::GameObject* page = _inputScrollView.GetOrNull();
    return page && page->ActiveSelf();
}

// A change of context can add or remove registry entries, so the page and the list are both
// rebuilt instead of patched. _selectedPath keeps its old value, which does no harm as OnEnable
// first asks whether a page is open.
void TamberAdminPanel::HandleContextChange(ServiceLocator::Context*) {
    ClearInputFields();
    if (Platform::GameObject* page = _inputScrollView.GetOrNull()) page->SetActive(false);
    DestroyChildren(_buttonPanel.GetOrNull());
    ConstructTamberAdminPanel();
}

void TamberAdminPanel::ConstructTamberAdminPanel() {
    for (const std::string& name : GetPathNames()) AddButton(name);
}

// The name identifies the object and the label is what the user reads; for a method these are the
// full path and its last segment. A missing template or grid gives nullptr, and callers then leave
// the control out.
Platform::GameObject* TamberAdminPanel::Spawn(const std::shared_ptr<const Platform::Prefab>& prefab,
                                              Platform::UI::GridLayoutGroup* grid, const std::string& name,
                                              std::string_view label) {
    if (!prefab || !grid) return nullptr;
    Platform::GameObject* made = Platform::Instantiate(prefab.get(), grid->GetTransform());
    made->SetName(name);
    if (auto* text = made->GetComponentInChildren<Platform::UI::Text>(true)) text->SetText(std::string(label));
    return made;
}

void TamberAdminPanel::AddButton(const std::string& name) {
    Platform::GameObject* made = Spawn(_buttonTemplate, _buttonGridLayoutGroup.GetOrNull(), name, name);
    if (!made) return;
    if (auto* button = made->GetComponent<Platform::UI::Button>())
        button->onClick.Add([this, name] { NavigateToPath(name); });
}

void TamberAdminPanel::NavigateToPath(const std::string& folder) {
    // Has to be set before the controls are made, since AddButtonToText builds their pin paths
    // from it.
    _selectedPath = folder;
    ClearInputFields();
    ShowInputFields(folder);
}

// Closes the page only. The list of root names was left in place while the page was open and needs
// no rebuilding.
void TamberAdminPanel::ShowButtons() {
    ClearInputFields();
    if (Platform::GameObject* page = _inputScrollView.GetOrNull()) page->SetActive(false);
}

void TamberAdminPanel::ClearInputFields() {
    DestroyChildren(GridTransform(_inputGridLayoutGroup));
    DestroyChildren(GridTransform(_methodGridLayoutGroup));
    // The entries go together with their controls, so a later refresh does not reach for a toggle
    // whose buttons are destroyed.
    _fields.clear();
}

void TamberAdminPanel::ShowInputFields(const std::string& folder) {
    if (Platform::GameObject* page = _inputScrollView.GetOrNull()) page->SetActive(true);
    if (Platform::UI::Text* title = _title.GetOrNull()) title->SetText(folder);
    for (const std::string& name : GetInputFieldNames(folder)) AddValueControl(folder, name);
    for (const std::string& path : GetMethodsWithAdminMethodAttribute(folder)) AddMethodButton(path);
    for (const std::string& path : GetChildDirectories(folder)) AddDirectoryButton(path);
    // Placed after all controls are added, because the heights are computed from what the grids
    // hold.
    LayOutPage();
    if (Platform::UI::Button* back = _backButton.GetOrNull()) {
        // One back button serves all folders, so the handler of the folder shown before has to go,
        // or a tap would run both. "Game/Audio" leads back to "Game", and a root folder leads back
        // to the list.
        back->onClick.Clear();
        if (folder.find('/') != std::string::npos)
            back->onClick.Add([this, parent = std::string(GetParentPath(folder))] { NavigateToPath(parent); });
        else
            back->onClick.Add([this] { ShowButtons(); });
    }
}

// Choices come before the type, so even a bool with choices gets a dropdown. A member without a
// value falls through to the text field, because casting an empty value to bool would throw; its
// text is then empty.
void TamberAdminPanel::AddValueControl(const std::string& folder, const std::string& name) {
    const AdminValueInfo* member = GetFieldMemberFromPath(folder + "/" + name);
    if (!member) return;
    const std::optional<std::vector<std::any>> choices = AdminValueRegistry::GetChoices(member);
    const std::any value = AdminValueRegistry::GetInstance(member);
    const std::string text = member->type->ToText(value);
    if (choices) {
        std::vector<std::string> options;
        // ToText expects a value of the member's own type, so a choice held in another type is
        // written by TextOf.
        for (const std::any& choice : *choices)
            options.push_back(member->type->IsTypeOf(choice) ? member->type->ToText(choice) : AdminValueType::TextOf(choice));
        AddDropdownField(name, member, std::move(options), text);
    } else if (value.has_value() && member->type->GetKind() == AdminValueType::Kind::Boolean) {
        AddBoolField(name, member, std::any_cast<bool>(value));
    } else if (value.has_value() && member->type->GetKind() == AdminValueType::Kind::Enum) {
        AddDropdownField(name, member, member->type->EnumNames(), text);
    } else {
        AddTextInputField(name, member, text);
    }
}

// Turns the control's name label into a pin switch, whose colour tells whether the value is
// pinned. The template is handed along because the pinned copy is made from it and not from this
// control.
void TamberAdminPanel::AddButtonToText(Platform::GameObject& control, const std::string& name, const AdminValueInfo* member,
                                       const std::shared_ptr<const Platform::Prefab>& controlTemplate) {
    auto* label = control.GetComponentInChildren<Platform::UI::Text>(true);
    if (!label) return;
    auto* button = control.AddComponent<Platform::UI::Button>();
    button->SetTargetGraphic(label);
    // Fixed now and captured by value, so the switch does not depend on which folder is selected
    // later.
    const std::string path = _selectedPath + "/" + name;
    label->SetColor(PinnedAdminValues::IsPinned(path) ? _highlightedTextColor : _normalTextColor);
    // The label is held through a Ref and tested before use, since it may be gone by the time its
    // colour is to change.
    button->onClick.Add([path, member, controlTemplate, text = Platform::Ref<Platform::UI::Text>(label)] {
        Platform::UI::Text* shown = text.GetOrNull();
        if (PinnedAdminValues::IsPinned(path)) {
            PinnedAdminValues::RemovePinnedField(path);
            if (shown) shown->SetColor(_normalTextColor);
        } else if (PinnedAdminValues::AddPinnedField(member, path, controlTemplate, AdminPinPosition::None)) {
            // Coloured only when the pin was accepted; with all slots taken the label stays as it
            // was.
            if (shown) shown->SetColor(_highlightedTextColor);
        }
    });
}

void TamberAdminPanel::AddTextInputField(const std::string& name, const AdminValueInfo* member, const std::string& text) {
    Platform::GameObject* made = Spawn(_textInputFieldTemplate, _inputGridLayoutGroup.GetOrNull(), name, name);
    if (!made) return;
    AddButtonToText(*made, name, member, _textInputFieldTemplate);
    if (auto* rect = dynamic_cast<Platform::RectTransform*>(made->GetTransform())) rect->SetSizeDelta({800, 400});
    auto* input = made->GetComponentInChildren<Platform::UI::InputField>(true);
    if (!input) return;
    // Only integer members restrict the keys. Reals are typed as ordinary text, so their
    // separators can be entered.
    input->SetContentType(member->type->IsInteger() ? Platform::UI::InputField::ContentType::IntegerNumber
                                                    : Platform::UI::InputField::ContentType::Standard);
    // Filled before the handler is added and without notification, so showing the value does not
    // count as an edit.
    input->SetTextWithoutNotify(text);
    input->OnEndEdit.Add([this, member](const std::string& entered) {
        AdminValueRegistry::TrySetValue(member, entered);
        // The edited member is excluded, so this field keeps the text just entered while the
        // others are read again.
        RefreshFieldValues(_selectedPath, member);
    });
    _fields[name].input = Platform::Ref<Platform::UI::InputField>(input);
}

void TamberAdminPanel::AddBoolField(const std::string& name, const AdminValueInfo* member, bool value) {
    Platform::GameObject* made = Spawn(_boolFieldTemplate, _inputGridLayoutGroup.GetOrNull(), name, name);
    if (!made) return;
    std::vector<Platform::UI::Button*> buttons;
    // Collected before AddButtonToText adds a further button to the control itself; taken
    // afterwards, that button could pass for one of the two toggle buttons.
    made->GetComponentsInChildren<Platform::UI::Button>(true, buttons);
    AddButtonToText(*made, name, member, _boolFieldTemplate);
    // With fewer than two buttons the control still shows its name and can be pinned, but has no
    // toggle to refresh.
    if (buttons.size() < 2) return;
    FieldControl& control = _fields[name];
    control.toggle.emplace(buttons[0], buttons[1], value);
    // The entry is looked up by name at each click and no reference to it is kept, because _fields
    // is cleared whenever the page is emptied.
    const auto choose = [this, member, name](bool chosen) {
        AdminValueRegistry::TrySetValue(member, chosen);
        if (auto found = _fields.find(name); found != _fields.end() && found->second.toggle)
            found->second.toggle->SetButtons(chosen);
        // The refresh leaves this member out, which is why its buttons are set above.
        RefreshFieldValues(_selectedPath, member);
    };
    buttons[0]->onClick.Add([choose] { choose(true); });
    buttons[1]->onClick.Add([choose] { choose(false); });
}

void TamberAdminPanel::AddDropdownField(const std::string& name, const AdminValueInfo* member,
                                        std::vector<std::string> options, const std::string& text) {
    Platform::GameObject* made = Spawn(_dropdownFieldTemplate, _inputGridLayoutGroup.GetOrNull(), name, name);
    if (!made) return;
    AddButtonToText(*made, name, member, _dropdownFieldTemplate);
    auto* dropdown = made->GetComponentInChildren<Platform::UI::Dropdown>(true);
    if (!dropdown) return;
    // This is -1 when the current text is not among the options.
    const int selected = IndexOf(options, text);
    dropdown->SetOptions(options);
    dropdown->SetValueWithoutNotify(selected);
    dropdown->onValueChanged.Add([this, member, dropdown](int index) {
        const std::vector<std::string>& current = dropdown->Options();
        // The index is checked against the options held at the moment of the event, not those
        // listed when the control was built.
        if (index < 0 || index >= static_cast<int>(current.size())) return;
        // The option's text is sent here, whereas a pinned copy sends the choice itself.
        AdminValueRegistry::TrySetValue(member, current[index]);
        RefreshFieldValues(_selectedPath, member);
    });
    _fields[name].dropdown = Platform::Ref<Platform::UI::Dropdown>(dropdown);
}

void TamberAdminPanel::SetButtonColor(Platform::UI::Image* face, Platform::UI::Text* label, bool pinned) {
    if (face) face->SetColor(pinned ? _highlightedButtonColor : _normalButtonColor);
    if (label) label->SetColor(pinned ? _highlightedButtonTextColor : _normalButtonTextColor);
}

// A short tap calls the method and a long press pins or unpins it. An event trigger is used
// because a plain button's click does not tell how long it was held.
void TamberAdminPanel::AddMethodButton(const std::string& path) {
    Platform::GameObject* made =
        Spawn(_methodButtonTemplate, _methodGridLayoutGroup.GetOrNull(), path, PinnedAdminValues::GetAfterLastSlash(path));
    if (!made) return;
    auto* face = made->GetComponent<Platform::UI::Image>();
    auto* label = made->GetComponentInChildren<Platform::UI::Text>(true);
    SetButtonColor(face, label, PinnedAdminValues::IsPinned(path));
    auto* trigger = made->AddComponent<Platform::UI::EventTrigger>();
    using Type = Platform::UI::EventTrigger::EventTriggerType;
    // Real time: the game's time stands still at a time scale of 0.
    trigger->AddTrigger({Type::PointerDown, [this](Platform::UI::PointerEventData&) {
                             _buttonDownTime = Platform::Time::RealtimeSinceStartup();
                             // Clears what a press without a click may have left behind, for
                             // instance when the finger slid off the button.
                             _isButtonHeldTooLong = false;
                         }});
    // The release comes before the click, so the flag is settled when MethodButtonClicked reads
    // it. With a threshold of 0.5, a press at 10.0 released at 10.7 counts as held; a press of
    // exactly the threshold is still a tap.
    trigger->AddTrigger({Type::PointerUp, [this](Platform::UI::PointerEventData&) {
                             _isButtonHeldTooLong = Platform::Time::RealtimeSinceStartup() - _buttonDownTime > _holdThreshold;
                         }});
    // The image and label are held through Refs, and SetButtonColor skips whichever is gone.
    trigger->AddTrigger({Type::PointerClick, [this, path, face = Platform::Ref<Platform::UI::Image>(face),
                                              label = Platform::Ref<Platform::UI::Text>(label)](Platform::UI::PointerEventData&) {
                             MethodButtonClicked(path, face.GetOrNull(), label.GetOrNull());
                         }});
}

void TamberAdminPanel::MethodButtonClicked(const std::string& path, Platform::UI::Image* face, Platform::UI::Text* label) {
    const bool held = _isButtonHeldTooLong;
    // Reset at once, so one long press cannot affect a later click.
    _isButtonHeldTooLong = false;
    // A long press never calls the method, even when no slot is free and the pin is refused.
    if (held) {
        if (PinnedAdminValues::IsPinned(path)) {
            PinnedAdminValues::RemovePinnedButton(path);
            SetButtonColor(face, label, false);
        } else if (PinnedAdminValues::AddPinnedButton(path, AdminPinPosition::None)) {
            SetButtonColor(face, label, true);
        }
        return;
    }
    AdminMethodRegistry::CallMethod(path);
    // The method may have changed any value of its folder, so no member is excluded.
    RefreshFieldValues(std::string(GetParentPath(path)), nullptr);
    PinnedAdminValues::RefreshPinnedFields();
}

// Looks like a method button, as it comes from the same template and grid, but it opens a folder
// and has no long press.
void TamberAdminPanel::AddDirectoryButton(const std::string& path) {
    Platform::GameObject* made =
        Spawn(_methodButtonTemplate, _methodGridLayoutGroup.GetOrNull(), path, PinnedAdminValues::GetAfterLastSlash(path));
    if (!made) return;
    if (auto* button = made->GetComponent<Platform::UI::Button>())
        button->onClick.Add([this, path] { NavigateToPath(path); });
}

// Stacks the value grid and the method grid below the back button and sizes the scrolled content
// to fit. All three parts are needed; if one is missing the arrangement is left as it is.
void TamberAdminPanel::LayOutPage() {
    Platform::UI::Canvas::ForceUpdateCanvases();
    Platform::UI::GridLayoutGroup* values = _inputGridLayoutGroup.GetOrNull();
    Platform::UI::GridLayoutGroup* methods = _methodGridLayoutGroup.GetOrNull();
    Platform::UI::Button* back = _backButton.GetOrNull();
    if (!values || !methods || !back) return;
    // Both grids are laid out before their preferred heights are read, so the heights reflect the
    // controls just added.
    values->SetLayout();
    methods->SetLayout();
    auto* valueRect = dynamic_cast<Platform::RectTransform*>(values->GetTransform());
    auto* methodRect = dynamic_cast<Platform::RectTransform*>(methods->GetTransform());
    auto* backRect = dynamic_cast<Platform::RectTransform*>(back->GetTransform());
    if (!valueRect || !methodRect || !backRect) return;
    const float valueHeight = values->PreferredHeight();
    const float methodHeight = methods->PreferredHeight();
    valueRect->SetSizeDelta({valueRect->SizeDelta().x, valueHeight});
    methodRect->SetSizeDelta({methodRect->SizeDelta().x, methodHeight});
    // Taken as the lower edge of the back button, which holds for a pivot at its top. Y grows
    // upwards, so places further down have smaller values.
    const float b = backRect->LocalPosition().y - backRect->GetRect().height;
    valueRect->SetAnchoredPosition({valueRect->AnchoredPosition().x, b - 100 - valueHeight / 2});
    // With b = -100, values 400 high and methods 200 high, the value grid is centred at -100 - 100
    // - 200 = -400 and the method grid at -100 - 400 - 180 - 100 = -780. With centred pivots that
    // leaves 100 above the values and 80 between the grids.
    const float methodY = b - valueHeight - 180 - methodHeight / 2;
    methodRect->SetAnchoredPosition({methodRect->AnchoredPosition().x, methodY});
    // The depth of the method grid's lower edge plus a margin: in the same example 780 + 100 + 100
    // = 980.
    if (Platform::RectTransform* content = _inputPanel.GetOrNull())
        content->SetSizeDelta({content->SizeDelta().x, std::abs(methodY) + methodHeight / 2 + 100});
}

// Brings the open controls in line with the registry after a change. The excluded member is the
// one just edited, and nullptr excludes none. The pinned copies are refreshed in any case, the
// excluded member's among them.
void TamberAdminPanel::RefreshFieldValues(const std::string& folder, const AdminValueInfo* excluded) {
    PinnedAdminValues::RefreshPinnedFields();
    for (const std::string& name : GetInputFieldNames(folder)) {
        const AdminValueInfo* member = GetFieldMemberFromPath(folder + "/" + name);
        if (!member || member == excluded) continue;
        const std::string text = member->type->ToText(AdminValueRegistry::GetInstance(member));
        auto found = _fields.find(name);
        // A value can lack an entry here, for example when it was registered after the page was
        // built or when its template is missing.
        if (found == _fields.end()) continue;
        FieldControl& control = found->second;
        if (Platform::UI::InputField* input = control.input.GetOrNull()) {
            // No handler runs for this, so a refresh cannot set values or call itself again.
            input->SetTextWithoutNotify(text);
        } else if (control.toggle) {
            control.toggle->SetButtons(Platform::InvariantText::EqualsIgnoringCase(text, "True"));
        } else if (Platform::UI::Dropdown* dropdown = control.dropdown.GetOrNull()) {
            dropdown->SetValueWithoutNotify(IndexOf(dropdown->Options(), text));
        }
    }
}

}  // namespace Velmo::Tamber::Admin
