/*
 * Keeps the chosen index and builds the popup list anew from canvas, image, toggle and text
 * objects each time it opens. A click goes through Press to Show or Hide, and an item's toggle
 * comes back through OnItemChosen. SetValue and SetValueWithoutNotify share Assign, which clamps,
 * updates the caption and only then notifies. The reference to the popup doubles as the open flag.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>
#include <string>

#include "platform/render/Font.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Toggle.h"

namespace Platform::UI {

namespace {

RectTransform* RectOf(GameObject& object) { return dynamic_cast<RectTransform*>(object.GetTransform()); }

GameObject& UiChild(GameObject& parent, std::string name) {
    GameObject* child = GameObject::CreateUI(std::move(name));
    child->GetTransform()->SetParent(parent.GetTransform(), false);
    return *child;
}

// Stretches the row across the parent's width and hangs it from the top edge. Y grows upwards,
// hence the minus: row 2 at height 30 has top 60 and lies at y -60.
void PlaceRow(RectTransform& rect, float top, float height) {
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, height});
    rect.SetAnchoredPosition({0, -top});
}

// Starts at the object itself and gives the root of the nearest canvas, or null when there is
// none.
const Canvas* GetComponentInParentCanvas(GameObject& object) {
    for (Transform* at = object.GetTransform(); at; at = at->Parent())
        if (auto* canvas = at->GetGameObject()->GetComponent<Canvas>()) return canvas->RootCanvas();
    return nullptr;
}

}  // namespace

// An index past the new end moves to the last option without raising onValueChanged: 4 becomes 2
// when three options are left.
void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    _value = Clamped(_value);
    RefreshShownValue();
}

// The list only grows, so the index stays valid; the caption still needs a refresh, as index 0 of
// an empty list now has a text.
void Dropdown::AddOptions(const std::vector<std::string>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::SetCaptionText(UI::Text* caption) {
    _captionText = caption;
    RefreshShownValue();
}

int Dropdown::Clamped(int value) const {
    if (_options.empty()) return 0;
    return std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
}

// The comparison is made after clamping: with three options and 2 chosen, setting 7 clamps to 2
// and raises nothing. The value and caption are already new when handlers run.
void Dropdown::Assign(int value, bool notify) {
    const int clamped = Clamped(value);
    if (clamped == _value) {
        RefreshShownValue();
        return;
    }
    _value = clamped;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(_value);
}

// Indexes without a check, so the value has to be clamped to the current options before this is
// called.
void Dropdown::RefreshShownValue() {
    UI::Text* caption = _captionText.GetOrNull();
    if (!caption) return;
    caption->SetText(_options.empty() ? std::string() : _options[static_cast<std::size_t>(_value)]);
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Dropdown::Press() {
    if (!IsActive() || !IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

// Each row is as tall as the dropdown itself, at least 1, or 60 without a RectTransform.
void Dropdown::Show() {
    if (IsExpanded() || !IsActive() || _options.empty()) return;
    GameObject& self = *GetGameObject();
    RectTransform* ownRect = RectOf(self);
    const float height = ownRect ? std::max(ownRect->GetRect().height, 1.0f) : 60.0f;
    GameObject& list = UiChild(self, ListName);
    // Anchored to the dropdown's bottom edge with the pivot at its own top, so the list hangs
    // below: three options at height 30 make it 90 tall.
    if (RectTransform* rect = RectOf(list)) {
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 0});
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta({0, height * static_cast<float>(_options.size())});
        rect->SetAnchoredPosition({0, 0});
    }
    auto* canvas = list.AddComponent<Canvas>();
    // Without the override the list would draw in its root's sorting and the order set below would
    // have no effect.
    canvas->SetOverrideSorting(true);
    // Over whatever lies below the dropdown on its canvas.
    const Canvas* root = GetComponentInParentCanvas(self);
    canvas->SetSortingOrder(root ? root->SortingOrder() + 1 : 1);
    list.AddComponent<GraphicRaycaster>();
    list.AddComponent<Image>()->SetColor({0.95f, 0.95f, 0.95f, 1});
    for (int i = 0; i < static_cast<int>(_options.size()); ++i) MakeItem(list, i, height);
    _list = &list;
}

void Dropdown::MakeItem(GameObject& list, int index, float height) {
    const std::string& option = _options[static_cast<std::size_t>(index)];
    GameObject& item = UiChild(list, "Item " + std::to_string(index) + ": " + option);
    if (RectTransform* rect = RectOf(item)) PlaceRow(*rect, height * static_cast<float>(index), height);
    auto* background = item.AddComponent<Image>();
    background->SetColor({1, 1, 1, 1});
    auto* toggle = item.AddComponent<Toggle>();
    toggle->SetTargetGraphic(background);
    // Set silently and before the listener is added at the end, so building the list never counts
    // as a choice.
    toggle->SetIsOnWithoutNotify(index == _value);
    GameObject& label = UiChild(item, "Item Label");
    if (RectTransform* rect = RectOf(label)) {
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetOffsetMin({20, 0});
        rect->SetOffsetMax({-20, 0});
    }
    auto* text = label.AddComponent<UI::Text>();
    const UI::Text* caption = _captionText.GetOrNull();
    text->SetFont(caption && caption->GetFont() ? caption->GetFont() : &Font::Default());
    text->SetFontSize(caption ? caption->FontSize() : 32);
    text->SetColor({0.1f, 0.1f, 0.12f, 1});
    text->SetAlignment(TextAnchor::MiddleLeft);
    // Keeps the label out of raycasts, leaving the item's background to be hit.
    text->SetRaycastTarget(false);
    text->SetText(option);
    // A click on any item chooses it, the chosen one included (its toggle turns off).
    toggle->onValueChanged.Add([this, index](bool) { OnItemChosen(index); });
}

// Closes first, so a handler of onValueChanged finds the dropdown collapsed and may open it again
// or replace the options.
void Dropdown::OnItemChosen(int index) {
    Hide();
    SetValue(index);
}

// The reference is cleared before the list is deactivated, so IsExpanded is already false for code
// that runs during the teardown.
void Dropdown::Hide() {
    GameObject* list = _list.GetOrNull();
    _list = nullptr;
    if (!list) return;
    // Gone from the hierarchy's active objects at once; destroyed at the end of the frame.
    list->SetActive(false);
    Destroy(list);
}

std::vector<Toggle*> Dropdown::ItemToggles() const {
    GameObject* list = _list.GetOrNull();
    if (!list) return {};
    return list->GetComponentsInChildren<Toggle>(false);
}

// The list is a child of this object; left open, it would show again on reactivation.
void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

}  // namespace Platform::UI
