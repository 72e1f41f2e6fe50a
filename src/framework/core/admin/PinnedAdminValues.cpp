/*
 * Keeps admin values and methods within reach as working controls in a fixed row of slots. The
 * static functions that touch slots find the strip in use through one shared reference and do
 * nothing, or return an empty result, without it. Arrays with a common index describe a slot: its
 * container, its pinned path and, for a value, the copied control; an empty path marks the slot as
 * free. Pinning a value copies the control, wires its events and then shows the current value. An
 * edit goes to the registry first, after which the other copies read their values from there
 * again.
 */
#include "framework/core/admin/PinnedAdminValues.h"

#include <algorithm>

#include "framework/core/admin/AdminBoolMultiselect.h"
#include "framework/core/admin/AdminMethodRegistry.h"
#include "framework/core/admin/AdminValueRegistry.h"
#include "platform/lang/InvariantText.h"
#include "platform/render/Screen.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace Velmo::Tamber::Admin {

namespace {

// Indexed by slot, the same number that AdminPinPosition is cast to and from.
constexpr const char* ContainerNames[PinnedAdminValues::SlotCount] = {"PinnedFieldLeft", "PinnedFieldMiddle",
                                                                     "PinnedFieldRight"};

// A static inside a function is built on the first call, so it is ready whoever asks first.
Platform::Ref<PinnedAdminValues>& Instance() {
    static Platform::Ref<PinnedAdminValues> instance;
    return instance;
}

void DestroyChildren(Platform::Transform* container) {
    if (!container) return;
    // Counting down keeps the remaining indexes valid even if a destroyed child leaves the list at
    // once.
    for (int index = container->ChildCount() - 1; index >= 0; --index)
        Platform::Destroy(container->GetChild(index)->GetGameObject());
}

}  // namespace

PinnedAdminValues* PinnedAdminValues::InstanceOrNull() { return Instance().GetOrNull(); }

void PinnedAdminValues::Awake() {
    // The width must be known before InitializeContainers, which sizes the slots from it: a screen
    // 1080 wide gives 270, and containers of 270 by 135.
    _pinnedFieldWidth = static_cast<float>(Platform::Screen::Width() / 4);
    Instance() = Platform::Ref<PinnedAdminValues>(this);
    InitializeContainers();
}

void PinnedAdminValues::OnDestroy() {
    // A newer strip may have taken over by now; clearing the reference without this check would
    // disconnect that one.
    if (Instance().GetOrNull() == this) Instance() = Platform::Ref<PinnedAdminValues>();
}

void PinnedAdminValues::InitializeContainers() {
    // Read once, during Awake: a layout object set later no longer moves the containers. Without
    // one the strip's own transform is the parent.
    Platform::Transform* strip = _pinnedFields.GetOrNull();
    if (!strip) strip = GetTransform();
    for (std::size_t slot = 0; slot < SlotCount; ++slot) {
        Platform::GameObject* container = Platform::GameObject::CreateUI(ContainerNames[slot]);
        container->GetTransform()->SetParent(strip, false);
        if (auto* rect = dynamic_cast<Platform::RectTransform*>(container->GetTransform()))
            rect->SetSizeDelta(Platform::Vector2(_pinnedFieldWidth, _pinnedFieldWidth * 0.5f));
        _pinnedFieldObjects[slot] = Platform::Ref<Platform::Transform>(container->GetTransform());
    }
}

std::vector<std::string> PinnedAdminValues::PinnedPaths() {
    PinnedAdminValues* strip = InstanceOrNull();
    if (!strip) return {};
    // Free slots stay in the result as empty texts, so an index in it is still the slot's number.
    return std::vector<std::string>(strip->_pinnedPaths.begin(), strip->_pinnedPaths.end());
}

// Empty entries are skipped, so an empty path is not reported as pinned just because a slot is
// free.
bool PinnedAdminValues::IsPinned(std::string_view path) {
    for (const std::string& pinned : PinnedPaths())
        if (!pinned.empty() && pinned == path) return true;
    return false;
}

Platform::Transform* PinnedAdminValues::Container(AdminPinPosition position) {
    PinnedAdminValues* strip = InstanceOrNull();
    const auto slot = static_cast<std::size_t>(position);
    // The range check also covers a negative position, which the cast to an unsigned type turns
    // into a huge number.
    if (!strip || slot >= SlotCount) return nullptr;
    return strip->_pinnedFieldObjects[slot].GetOrNull();
}

AdminPinPosition PinnedAdminValues::GetFirstFreePosition() {
    PinnedAdminValues* strip = InstanceOrNull();
    if (!strip) return AdminPinPosition::None;
    // The lowest free slot wins, judged by its path alone and not by what its container holds.
    for (std::size_t slot = 0; slot < SlotCount; ++slot)
        if (strip->_pinnedPaths[slot].empty()) return static_cast<AdminPinPosition>(slot);
    return AdminPinPosition::None;
}

void PinnedAdminValues::RemovePinnedField(std::string_view path) {
    if (PinnedAdminValues* strip = InstanceOrNull()) strip->RemovePinned(path);
}

void PinnedAdminValues::RemovePinnedButton(std::string_view path) {
    if (PinnedAdminValues* strip = InstanceOrNull()) strip->RemovePinned(path);
}

void PinnedAdminValues::RemovePinned(std::string_view path) {
    for (std::size_t slot = 0; slot < SlotCount; ++slot) {
        // Without the test for an empty path, a request with no path would match the first free
        // slot and destroy its container's children.
        if (path.empty() || _pinnedPaths[slot] != path) continue;
        _pinnedPaths[slot].clear();
        DestroyChildren(_pinnedFieldObjects[slot].GetOrNull());
        return;
    }
}

bool PinnedAdminValues::AddPinnedButton(const std::string& path, AdminPinPosition position) {
    if (position == AdminPinPosition::None) position = GetFirstFreePosition();
    PinnedAdminValues* strip = InstanceOrNull();
    if (!strip || position == AdminPinPosition::None) return false;
    const auto slot = static_cast<std::size_t>(position);
    strip->_pinnedPaths[slot] = path;
    Platform::Transform* container = strip->_pinnedFieldObjects[slot].GetOrNull();
    // The path is recorded by now, so the slot counts as taken even when there is no template or
    // container to show a button in.
    if (!strip->_methodButtonTemplate || !container) return true;
    Platform::GameObject* made = Platform::Instantiate(strip->_methodButtonTemplate.get(), container);
    made->SetName(path);
    if (auto* rect = dynamic_cast<Platform::RectTransform*>(made->GetTransform()))
        rect->SetSizeDelta(Platform::Vector2(strip->_pinnedFieldWidth, rect->SizeDelta().y));
    if (auto* label = made->GetComponentInChildren<Platform::UI::Text>(true)) label->SetText(std::string(GetAfterLastSlash(path)));
    if (auto* button = made->GetComponent<Platform::UI::Button>())
        button->onClick.Add([path] {
            // The method runs first because it may change values that the other slots show. The
            // path is captured by value, as the callback outlives this call.
            AdminMethodRegistry::CallMethod(path);
            RecheckAndUpdateFields(path);
        });
    return true;
}

namespace {

std::vector<Platform::UI::Button*> Buttons(Platform::GameObject& copy) {
    std::vector<Platform::UI::Button*> buttons;
    copy.GetComponentsInChildren<Platform::UI::Button>(true, buttons);
    return buttons;
}

// A choice may be held in another type than the member's, and ToText of an enum type would throw
// on it, so such a choice goes through TextOf. The order is kept: option 2 on screen is
// choices[2].
std::vector<std::string> ChoiceTexts(const AdminValueInfo* member, const std::vector<std::any>& choices) {
    std::vector<std::string> texts;
    for (const std::any& choice : choices)
        texts.push_back(member->type->IsTypeOf(choice) ? member->type->ToText(choice) : AdminValueType::TextOf(choice));
    return texts;
}

int IndexOf(const std::vector<std::string>& options, const std::string& text) {
    auto found = std::find(options.begin(), options.end(), text);
    return found == options.end() ? -1 : static_cast<int>(found - options.begin());
}

}  // namespace

bool PinnedAdminValues::AddPinnedField(const AdminValueInfo* member, const std::string& path,
                                       const std::shared_ptr<const Platform::Prefab>& controlTemplate,
                                       AdminPinPosition position) {
    if (position == AdminPinPosition::None) position = GetFirstFreePosition();
    PinnedAdminValues* strip = InstanceOrNull();
    // Everything that can refuse the pin is tested before the slot is changed, so a refused
    // request leaves the slot as it was.
    if (!strip || position == AdminPinPosition::None || !member || !controlTemplate) return false;
    const auto slot = static_cast<std::size_t>(position);
    Platform::Transform* container = strip->_pinnedFieldObjects[slot].GetOrNull();
    if (!container) return false;
    Platform::GameObject* copy = Platform::Instantiate(controlTemplate.get(), container);
    copy->SetName(path);
    Platform::Transform* transform = copy->GetTransform();
    const Platform::Vector3 scale = transform->LocalScale();
    transform->SetLocalScale({scale.x * 0.7f, scale.y * 0.7f, scale.z * 0.7f});
    transform->SetLocalPosition({0, 0, 0});
    if (auto* label = copy->GetComponentInChildren<Platform::UI::Text>(true)) label->SetText(std::string(GetAfterLastSlash(path)));
    strip->_pinnedSceneObjects[slot] = Platform::Ref<Platform::GameObject>(copy);
    strip->_pinnedPaths[slot] = path;
    // Wiring comes first because it fills the dropdown's options, among which ShowValue then looks
    // for the current text.
    WireCopy(*copy, member, path);
    ShowValue(*copy, member);
    return true;
}

// The first case that fits decides: a dropdown serves a member with choices or an enum, two
// buttons serve a bool, and an input field takes the rest. A bool with choices therefore uses the
// dropdown if its control has one. ShowValue tests the same cases in the same order, and the two
// must stay in step.
void PinnedAdminValues::WireCopy(Platform::GameObject& copy, const AdminValueInfo* member, const std::string& path) {
    const std::optional<std::vector<std::any>> choices = AdminValueRegistry::GetChoices(member);
    const AdminValueType::Kind kind = member->type->GetKind();
    if (auto* dropdown = copy.GetComponentInChildren<Platform::UI::Dropdown>(true); dropdown && (choices || kind == AdminValueType::Kind::Enum)) {
        dropdown->SetOptions(choices ? ChoiceTexts(member, *choices) : member->type->EnumNames());
        // The choices are captured as they were at wiring time, matching the options listed then,
        // so an index keeps its meaning.
        dropdown->onValueChanged.Add([member, path, choices, dropdown](int index) {
            if (index < 0 || index >= static_cast<int>(dropdown->Options().size())) return;
            // A choice goes as the value itself, an enum member by its name.
            if (choices)
                AdminValueRegistry::TrySetValue(member, (*choices)[index]);
            else
                AdminValueRegistry::TrySetValue(member, dropdown->Options()[index]);
            RecheckAndUpdateFields(path);
        });
    } else if (std::vector<Platform::UI::Button*> buttons = Buttons(copy); kind == AdminValueType::Kind::Boolean && buttons.size() >= 2) {
        // Both click handlers share this one toggle, and their captured pointers keep it alive
        // after this function returns.
        auto toggle = std::make_shared<AdminBoolMultiselect>(buttons[0], buttons[1]);
        const auto choose = [member, path, toggle](bool value) {
            AdminValueRegistry::TrySetValue(member, value);
            // The refresh below skips this path, so the copy has to redraw its own buttons.
            toggle->SetButtons(value);
            RecheckAndUpdateFields(path);
        };
        buttons[0]->onClick.Add([choose] { choose(true); });
        buttons[1]->onClick.Add([choose] { choose(false); });
    } else if (auto* input = copy.GetComponentInChildren<Platform::UI::InputField>(true)) {
        input->OnEndEdit.Add([member, path](const std::string& text) {
            AdminValueRegistry::TrySetValue(member, text);
            RecheckAndUpdateFields(path);
        });
    }
}

void PinnedAdminValues::ShowValue(Platform::GameObject& copy, const AdminValueInfo* member) {
    // Values are read anew from the registry on each call; the copy itself holds no value that
    // counts.
    const std::string text = member->type->ToText(AdminValueRegistry::GetInstance(member));
    const std::optional<std::vector<std::any>> choices = AdminValueRegistry::GetChoices(member);
    const AdminValueType::Kind kind = member->type->GetKind();
    if (auto* dropdown = copy.GetComponentInChildren<Platform::UI::Dropdown>(true); dropdown && (choices || kind == AdminValueType::Kind::Enum)) {
        const int index = IndexOf(dropdown->Options(), text);
        // A text that is not among the options leaves the present selection alone.
        if (index >= 0) dropdown->SetValueWithoutNotify(index);
    } else if (std::vector<Platform::UI::Button*> buttons = Buttons(copy); kind == AdminValueType::Kind::Boolean && buttons.size() >= 2) {
        // A missing value has an empty text, which differs from "True" and so shows as false.
        AdminBoolMultiselect(buttons[0], buttons[1], Platform::InvariantText::EqualsIgnoringCase(text, "True"));
    } else if (auto* input = copy.GetComponentInChildren<Platform::UI::InputField>(true)) {
        // Set without notification, so that a refresh does not pass for an edit and start another
        // refresh.
        input->SetTextWithoutNotify(text);
    }
}

void PinnedAdminValues::RecheckAndUpdateFields(std::string_view changedPath) {
    PinnedAdminValues* strip = InstanceOrNull();
    if (!strip) return;
    for (std::size_t slot = 0; slot < SlotCount; ++slot) {
        const std::string& path = strip->_pinnedPaths[slot];
        // The control that was just edited already shows its new state. An empty changedPath
        // equals no pinned path, so then every pinned value is refreshed.
        if (path.empty() || path == changedPath) continue;
        const AdminValueInfo* member = AdminValueRegistry::GetMemberByPath(path);
        Platform::GameObject* copy = strip->_pinnedSceneObjects[slot].GetOrNull();
        if (member && copy) ShowValue(*copy, member);
    }
}

// "Game/Speed" gives "Speed", and "Game/" gives an empty text. The result is a view into the
// argument and lives no longer than its text.
std::string_view PinnedAdminValues::GetAfterLastSlash(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Only the reference is dropped; the strip object itself is not destroyed.
void PinnedAdminValues::ResetForTests() { Instance() = Platform::Ref<PinnedAdminValues>(); }

}  // namespace Velmo::Tamber::Admin
