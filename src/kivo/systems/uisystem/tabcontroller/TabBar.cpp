/*
 * Lays the tabs out as a row of slots centred on zero and maps pointer positions back to tabs with
 * the same slot widths. Initialize must come first: it fixes the widths and fills the per-tab
 * lists, which share their index with the icons. Each change of the active index is followed by
 * UpdateButtonPositions, which moves the icons, restarts the highlight and swaps the label. A
 * click updates the bar before TabSelected is raised, so listeners already see the new active
 * index.
 */
#include "kivo/systems/uisystem/tabcontroller/TabBar.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "kivo/core/utilities/engine/CanvasUtilities.h"
#include "kivo/core/utilities/engine/GetComponentUtilities.h"
#include "kivo/systems/tweensystem/tweens/ScaleTweenExtensions.h"
#include "kivo/systems/uisystem/components/MarginScaleButton.h"
#include "kivo/systems/uisystem/tabcontroller/ActiveTabBarButton.h"
#include "platform/app/Debug.h"
#include "platform/render/Animation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEventData.h"

namespace Kivo::Systems::UISystem::TabController {

using Components::MarginScaleButton;

void TabBar::SetActiveTabBarButton(ActiveTabBarButton* highlight) { ActiveTabBarButton_ = highlight; }

void TabBar::Initialize(Core::Types::Optional::OptionalValue<int> activeButtonIndex,
                        std::function<void()> buttonFeedback) {
    const int count = TabCount();
    // Without a given index, five tabs start at 2, and four tabs also at 2, the right one of the
    // middle pair.
    _activeButtonIndex = activeButtonIndex.HasValue() ? activeButtonIndex.Value()
                                                      : static_cast<int>(std::floor(count * 0.5f));
    _buttonFeedback = std::move(buttonFeedback);
    // The highlight must record its base sizes before the layout at the end starts its growth;
    // measured later, a partly grown size would become the base.
    ActiveTabBarButton_->Initialize();
    const float barWidth = std::min(TabBarBackground_->GetRect().width, MaxContentWidth_);
    if (count > 1) {
        _activeButtonWidth = ActiveTabBarButton_->Width();
        // With a background 800 wide, a maximum of 600, a highlight of 200 and five tabs, each
        // inactive slot gets (600 - 200) / 4 = 100.
        _inactiveButtonAreaWidth = (barWidth - _activeButtonWidth) / static_cast<float>(count - 1);
    } else {
        // No other slot to share the rest: the one button takes the bar.
        _activeButtonWidth = barWidth;
        _inactiveButtonAreaWidth = 0;
    }
    _rootCanvas = Core::Utilities::Engine::GetComponentUtilities::GetOutermostParent<Platform::UI::Canvas>(
        *GetGameObject());
    // The lists get an entry for each tab, even one whose icon is missing, so that one index fits
    // them all; an entry left empty is skipped where it is used.
    _marginScaleButtons.assign(static_cast<std::size_t>(count), {});
    _buttonAnimations.assign(static_cast<std::size_t>(count), {});
    _buttonAnimationClipNamesScaleDownUp.assign(static_cast<std::size_t>(count), {});
    for (int i = 0; i < count; ++i) {
        Platform::RectTransform* icon = TabIcons_[static_cast<std::size_t>(i)].GetOrNull();
        if (!icon) continue;
        _marginScaleButtons[static_cast<std::size_t>(i)] = icon->GetGameObject()->GetComponent<MarginScaleButton>();
        ReadAnimationStates(i, *icon);
    }
    // -1 matches no tab, so nothing plays the scale-down state, while the active icon plays its
    // scale-up state.
    UpdateButtonPositions(-1);
}

void TabBar::ReadAnimationStates(int index, Platform::RectTransform& icon) {
    auto* animation = icon.GetGameObject()->GetComponentInChildren<Platform::Animation>(true);
    if (!animation) {
        Platform::Debug::LogError("No Animation component found on " + icon.GetGameObject()->Name() + ".");
        return;
    }
    _buttonAnimations[static_cast<std::size_t>(index)] = animation;
    auto& names = _buttonAnimationClipNamesScaleDownUp[static_cast<std::size_t>(index)];
    int state = 0;
    // The order of the states decides their role, not their names. A third state is logged with
    // index 2 and otherwise ignored.
    for (const Platform::Animation::State& each : animation->States()) {
        if (state == 0)
            names.first = each.name;
        else if (state == 1)
            names.second = each.name;
        else
            Platform::Debug::LogError(fmt::format("Animation state index {0} is out of range.", state));
        ++state;
    }
}

void TabBar::SetActiveButton(int index) {
    if (index == _activeButtonIndex) return;
    const int old = _activeButtonIndex;
    // Must be set before the layout, since SlotWidth compares against it to find the wide slot.
    _activeButtonIndex = index;
    UpdateButtonPositions(old);
    if (_buttonFeedback) _buttonFeedback();
}

float TabBar::TotalWidth() const {
    // The max keeps an empty bar from counting minus one inactive slots.
    return _activeButtonWidth + _inactiveButtonAreaWidth * static_cast<float>(std::max(TabCount() - 1, 0));
}

void TabBar::UpdateButtonPositions(int oldActiveButtonIndex) {
    // x is the left edge of the current slot. With a total of 600, an active slot of 200 at index
    // 2 and four others of 100, the icon centres land at -250, -150, 0, 150 and 250.
    float x = -TotalWidth() / 2;
    for (int i = 0; i < TabCount(); ++i) {
        const bool active = i == _activeButtonIndex;
        const float w = SlotWidth(i);
        Platform::RectTransform* icon = TabIcons_[static_cast<std::size_t>(i)].GetOrNull();
        if (icon) {
            icon->SetAnchoredPosition({x + w / 2, active ? ActivePosY_ : InactivePosY_});
            // A press animation still running on the icon is stopped before the scale is set, so
            // the two do not compete.
            if (MarginScaleButton* press = _marginScaleButtons[static_cast<std::size_t>(i)].GetOrNull())
                press->CancelAnimation();
            // An icon of no height has no scale that gives it one.
            if (const float own = icon->SizeDelta().y; own != 0) {
                // An icon 80 high is scaled by 1.25 to reach an active height of 100, and by 0.625
                // for an inactive height of 50. One factor on all axes keeps its proportions.
                const float scale = (active ? ActiveHeight_ : InactiveHeight_) / own;
                icon->SetLocalScale({scale, scale, scale});
            }
            if (active)
                if (Platform::RectTransform* highlight = ActiveTabBarButton_->RectTransform())
                    highlight->SetAnchoredPosition({x + w / 2, highlight->AnchoredPosition().y});
            // When the old and the active index are the same, neither state is played.
            if (active && i != oldActiveButtonIndex) Play(i, true);
            if (i == oldActiveButtonIndex && !active) Play(i, false);
        }
        // The edge advances past a missing icon too, so the other icons stay in the slots that the
        // hit test assumes.
        x += w;
    }
    ActiveTabBarButton_->PlayActivationAnimation();
    // One handle serves all labels, so the tween of the previous label is stopped before the
    // handle is reused.
    _textTween.Cancel();
    for (int i = 0; i < static_cast<int>(TabTexts_.size()); ++i) {
        Platform::GameObject* label = TabTexts_[static_cast<std::size_t>(i)].GetOrNull();
        if (!label) continue;
        label->SetActive(i == _activeButtonIndex);
        if (i == _activeButtonIndex)
            _textTween = TweenSystem::Tweens::ScaleTweenExtensions::TweenScale(
                Platform::Ref<Platform::Transform>(label->GetTransform()), {0, 0, 0}, {1, 1, 1}, TextTweenSettings_);
    }
}

void TabBar::Play(int index, bool up) {
    Platform::Animation* animation = _buttonAnimations[static_cast<std::size_t>(index)].GetOrNull();
    if (!animation) return;
    const auto& names = _buttonAnimationClipNamesScaleDownUp[static_cast<std::size_t>(index)];
    animation->Play(up ? names.second : names.first);
}

bool TabBar::TryGetButtonAtPointerPos(Platform::Vector2 eventDataPosition, int& buttonIndex) const {
    // Set before the checks, so a miss leaves the caller with the active index.
    buttonIndex = _activeButtonIndex;
    const Platform::UI::Canvas* canvas = _rootCanvas.GetOrNull();
    const Platform::RectTransform* background = TabBarBackground_.GetOrNull();
    if (!canvas || !background) return false;
    using Core::Utilities::Engine::CanvasUtilities;
    const Platform::Vector2 pointer = CanvasUtilities::ScreenToCanvasPos(*canvas, eventDataPosition);
    // Zero is the middle of the background, the same origin the slot edges below are counted from.
    const float dx = pointer.x - CanvasUtilities::ScreenToCanvasPos(*canvas, background->Position().x);
    const float total = TotalWidth();
    // With the default settings the limit is 50 + 100 = 150 canvas units; there is no lower limit
    // on y.
    if (dx < -total / 2 || dx > total / 2 || pointer.y > InactiveHeight_ + InactivePosY_) return false;
    float start = -total / 2;
    for (int i = 0; i < TabCount(); ++i) {
        const float end = start + SlotWidth(i);
        // Both edges count, so a pointer exactly between two slots goes to the left one.
        if (start <= dx && dx <= end) {
            buttonIndex = i;
            return true;
        }
        start = end;
    }
    buttonIndex = 0;
    return true;
}

void TabBar::SetTabIconAt(int index, Platform::RectTransform* icon) {
    if (index < 0 || index >= TabCount()) throw std::out_of_range(fmt::format("No tab icon {0}.", index));
    TabIcons_[static_cast<std::size_t>(index)] = icon;
}

void TabBar::SetTabTextAt(int index, Platform::GameObject* text) {
    if (index < 0 || index >= static_cast<int>(TabTexts_.size()))
        throw std::out_of_range(fmt::format("No tab text {0}.", index));
    TabTexts_[static_cast<std::size_t>(index)] = text;
}

void TabBar::OnPointerDown(Platform::UI::PointerEventData& eventData) {
    int index = 0;
    if (!TryGetButtonAtPointerPos(eventData.position, index)) return;
    // The button list keeps the size it got in Initialize, so an icon list replaced by a longer
    // one can give a hit beyond it.
    if (index >= static_cast<int>(_marginScaleButtons.size())) return;
    // Remembered so that the release goes to the button that was pressed, wherever the pointer is
    // by then.
    _downButton = _marginScaleButtons[static_cast<std::size_t>(index)];
    if (MarginScaleButton* pressed = _downButton.GetOrNull()) pressed->Down();
}

void TabBar::OnPointerUp(Platform::UI::PointerEventData&) {
    if (MarginScaleButton* pressed = _downButton.GetOrNull()) pressed->Up();
    _downButton = {};
}

void TabBar::OnPointerClick(Platform::UI::PointerEventData& eventData) {
    int index = 0;
    if (!TryGetButtonAtPointerPos(eventData.position, index)) return;
    SetActiveButton(index);
    TabSelected.Invoke(index);
}

void TabBar::OnDestroy() { _textTween.Cancel(); }

}  // namespace Kivo::Systems::UISystem::TabController
