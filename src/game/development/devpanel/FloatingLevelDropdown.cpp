/*
 * Builds a scrollable level list in code: a clipping viewport, a content column inside it, a Close
 * row and one row per level entry. Initialize stores the callbacks and settings first, then makes
 * the boxes, then the rows, since each step uses what the one before has set. A click is passed to
 * the owner as an index, and no level is loaded here. The drag flag links the drag handlers, the
 * row clicks and LateUpdate, so that scrolling the list does not also pick a level.
 */
#include "game/development/devpanel/FloatingLevelDropdown.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "game/config/LevelReference.h"
#include "game/development/devpanel/DevLevelLoad.h"
#include "game/development/devpanel/FloatingLevelSelectorConfig.h"
#include "game/development/devpanel/FloatingLevelSelectorParts.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace ZuvodoRazidav::Development::DevPanel {

namespace {

// The cast is unchecked: the object must have been made with a RectTransform, as those from
// CreateUI are.
Platform::RectTransform* RectOf(Platform::GameObject& object) {
    return static_cast<Platform::RectTransform*>(object.GetTransform());
}

}  // namespace

// Meant to run once for each object; a second call would add another set of components and rows to
// the first.
void FloatingLevelDropdown::Initialize(std::function<void(int)> onLevelSelected, std::function<void()> onCloseRequested,
                                       float topOffset, float panelWidth,
                                       std::shared_ptr<const FloatingLevelSelectorConfig> config) {
    _onLevelSelected = std::move(onLevelSelected);
    _onCloseRequested = std::move(onCloseRequested);
    _topOffset = topOffset;
    _panelWidth = panelWidth;
    _config = std::move(config);
    // Counts unset entries too, in step with the rows and with the index given to the callback.
    _levelCount = static_cast<int>(DevLevelLoad::Levels().size());
    CreateUI(_levelCount);
    PopulateItems();
}

const FloatingLevelSelectorConfig& FloatingLevelDropdown::Settings() const {
    // A null configuration is allowed and means the defaults.
    return _config ? *_config : FloatingLevelSelectorConfig::Defaults();
}

// A panel width of zero or less means the configured width is used.
float FloatingLevelDropdown::DropdownWidth() const { return _panelWidth > 0 ? _panelWidth : Settings().DropdownWidth(); }
float FloatingLevelDropdown::DropdownMaxHeight() const { return Settings().DropdownMaxHeight(); }
float FloatingLevelDropdown::ItemHeight() const { return Settings().ItemHeight(); }
int FloatingLevelDropdown::ItemFontSize() const { return Settings().ItemFontSize(); }
float FloatingLevelDropdown::ItemTextPadding() const { return Settings().ItemTextPadding(); }
// Reads this object's own active flag, so it does not tell whether a parent is hidden.
bool FloatingLevelDropdown::IsVisible() const { return GetGameObject()->ActiveSelf(); }

void FloatingLevelDropdown::CreateUI(int levelCount) {
    // The extra row is Close: 20 levels at a row height of 60 need 21 * 60 = 1260.
    const float contentHeight = ItemHeight() * static_cast<float>(levelCount + 1);
    Platform::GameObject& self = *GetGameObject();
    // The box is no taller than its content and no taller than the maximum. With 1260 of content
    // and a maximum of 600 it is 600 high and the rest is reached by scrolling; with 300 of
    // content it is 300.
    FloatingLevelSelectorParts::PinTopCentre(*RectOf(self), _topOffset, {DropdownWidth(), std::min(contentHeight, DropdownMaxHeight())});
    self.AddComponent<Platform::UI::Image>()->SetColor(BackgroundColor);

    Platform::GameObject* viewport = Platform::GameObject::CreateUI("Viewport");
    Platform::RectTransform* viewportRect = RectOf(*viewport);
    viewportRect->SetParent(self.GetTransform(), false);
    viewportRect->SetAnchorMin({0, 0});
    viewportRect->SetAnchorMax({1, 1});
    viewportRect->SetSizeDelta({0, 0});
    // Cuts off the rows that reach beyond the viewport, which fills the whole box.
    viewport->AddComponent<Platform::UI::RectMask2D>();

    Platform::GameObject* content = Platform::GameObject::CreateUI("Content");
    Platform::RectTransform* contentRect = RectOf(*content);
    contentRect->SetParent(viewportRect, false);
    contentRect->SetAnchorMin({0, 1});
    contentRect->SetAnchorMax({1, 1});
    // Fixed at its top edge, so the column grows downwards and the Close row stays first.
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetAnchoredPosition({0, 0});
    // A starting height only; the fitter added below sets it from the rows once they are laid out.
    contentRect->SetSizeDelta({0, contentHeight});
    content->AddComponent<Platform::UI::VerticalLayoutGroup>()->SetSpacing(0);
    content->AddComponent<Platform::UI::ContentSizeFitter>()->SetVerticalFit(
        Platform::UI::ContentSizeFitter::FitMode::PreferredSize);
    _contentRect = contentRect;

    auto* scroll = self.AddComponent<Platform::UI::ScrollRect>();
    scroll->SetContent(contentRect);
    scroll->SetViewport(viewportRect);
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    scroll->SetMovementType(Platform::UI::ScrollRect::MovementType::Elastic);
    scroll->SetElasticity(0.1f);
    scroll->SetInertia(true);
    scroll->SetDecelerationRate(0.135f);
    scroll->SetScrollSensitivity(SCROLL_SENSITIVITY);
    _scrollRect = scroll;
}

void FloatingLevelDropdown::PopulateItems() {
    // The index -1 marks the Close row, as no level has a negative index; OnRowClicked tells the
    // two apart by the sign.
    AddRow("Item_Close", "Close", CloseButtonColor, CloseButtonHighlightColor, CloseButtonPressedColor,
           Platform::TextAnchor::MiddleCenter, -1);
    const auto levels = DevLevelLoad::Levels();
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        // An unset entry keeps its row, with a number and no name. Skipping it would shift the
        // rows after it away from their list indexes.
        const std::string name = levels[i] ? DevLevelLoad::DisplayName(*levels[i]) : std::string();
        // The number shown starts at 1 while the index passed on starts at 0: the row "3. "
        // reports index 2 and has the even colour.
        AddRow(fmt::format("Item_{0}", i), fmt::format("{0}. {1}", i + 1, name), i % 2 == 1 ? ItemOddColor : ItemEvenColor,
               ItemHighlightColor, ItemPressedColor, Platform::TextAnchor::MiddleLeft, i);
    }
    // Laid out now, not at the next frame: the list may start hidden.
    Platform::GameObject& content = *_contentRect->GetGameObject();
    content.GetComponent<Platform::UI::VerticalLayoutGroup>()->SetLayoutVertical();
    content.GetComponent<Platform::UI::ContentSizeFitter>()->SetLayout();
}

void FloatingLevelDropdown::AddRow(std::string_view name, std::string_view text, Platform::Color color,
                                   Platform::Color highlight, Platform::Color pressed, Platform::TextAnchor alignment,
                                   int index) {
    Platform::UI::Button* row =
        FloatingLevelSelectorParts::Button(*_contentRect->GetGameObject(), name, {DropdownWidth(), ItemHeight()}, color);
    // A copy is changed and written back, so the colours not named here keep the values the button
    // was made with.
    Platform::UI::ColorBlock colors = row->Colors();
    colors.highlightedColor = highlight;
    colors.pressedColor = pressed;
    row->SetColors(colors);
    // The handler holds a plain pointer to the dropdown, which works because the rows sit under
    // the dropdown's own content and go away with it.
    row->onClick.Add([this, index] { OnRowClicked(index); });
    FloatingLevelSelectorParts::Label(*row->GetGameObject(), text, Settings().Font(), ItemFontSize(), FONT_SIZE_MIN,
                                      alignment, ItemTextPadding());
}

void FloatingLevelDropdown::OnRowClicked(int index) {
    // Letting go after a drag can also arrive as a click on the row under the pointer. The flag is
    // still up then, because only LateUpdate lowers it.
    if (_isDragging) return;
    if (index < 0) {
        if (_onCloseRequested) _onCloseRequested();
    } else if (_onLevelSelected) {
        _onLevelSelected(index);
    }
}

void FloatingLevelDropdown::Show(int currentIndex) {
    // Made active before scrolling, so the position is set on a list that is already showing.
    GetGameObject()->SetActive(true);
    ScrollToIndex(currentIndex);
}

void FloatingLevelDropdown::Hide() { GetGameObject()->SetActive(false); }

void FloatingLevelDropdown::ScrollToIndex(int index) {
    Platform::UI::ScrollRect* scroll = _scrollRect.GetOrNull();
    // The test of the count also keeps ScrollPosition from dividing by zero when there are no
    // levels.
    if (!scroll || !_contentRect.GetOrNull() || _levelCount <= 0) return;
    scroll->SetVerticalNormalizedPosition(ScrollPosition(index, _levelCount));
}

float FloatingLevelDropdown::ScrollPosition(int index, int levelCount) {
    // 1 is the top of the list and 0 the bottom. The Close row comes first, so level i is row i +
    // 1: with 10 levels, index 0 gives 0.9, index 4 gives 0.5 and index 9 gives 0.
    const float position = 1 - static_cast<float>(index + 1) / static_cast<float>(levelCount);
    // Keeps indexes outside the list in range: with 10 levels, index 12 gives -0.3 and becomes 0,
    // while -1 gives exactly 1, the top.
    return std::clamp(position, 0.0f, 1.0f);
}

void FloatingLevelDropdown::OnBeginDrag(Platform::UI::PointerEventData&) { _isDragging = true; }

// Nothing to do for each move, as the flag has been up since the drag began.
void FloatingLevelDropdown::OnDrag(Platform::UI::PointerEventData&) {}

void FloatingLevelDropdown::LateUpdate() {
    // The end of a drag is found by polling: the flag falls only when neither the mouse button nor
    // a touch is held. Doing this late in the frame lets a click from the same release still find
    // the flag set.
    if (_isDragging && !Platform::Input::GetMouseButton(0) && Platform::Input::TouchCount() == 0) _isDragging = false;
}

}  // namespace ZuvodoRazidav::Development::DevPanel
