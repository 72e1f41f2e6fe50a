#pragma once
// The bar of tab buttons along the bottom of a tab screen. The active button gets a slot of the
// highlight's width, the others share what is left of the bar (the background's width, at most
// MaxContentWidth); the active icon is shown higher and larger, and only its label is shown. The
// bar hit-tests taps by arithmetic on the slots: a tap above InactiveHeight + InactivePosY canvas
// units from the bottom, or beyond the outer slots, hits nothing. A tap on a button raises
// TabSelected, also on the active one; a press shrinks the icon through its MarginScaleButton.
//
// Each icon may carry an animation component (on itself or below it): its first state is played
// when the icon stops being the active one, its second when it becomes the active one. With a
// single tab the active slot takes the whole bar. Main thread.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kivo/core/types/optional/OptionalValue.h"
#include "kivo/systems/uisystem/components/MarginScaleButton.h"
#include "kivo/systems/uisystem/tabcontroller/ActiveTabBarButton.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/math/Vector2.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/render/Animation.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/IPointerUpHandler.h"

namespace Kivo::Systems::UISystem::TabController {

class TabBar : public Platform::Component,
               public Platform::UI::IPointerDownHandler,
               public Platform::UI::IPointerUpHandler,
               public Platform::UI::IPointerClickHandler {
public:
    // The tapped button's index.
    Platform::Event<int> TabSelected;

    // The active button is the given one, else the middle one; the feedback runs whenever the
    // active button changes. Lays the buttons out. A missing highlight or background throws
    // MissingReferenceException.
    void Initialize(Core::Types::Optional::OptionalValue<int> activeButtonIndex, std::function<void()> buttonFeedback);
    void SetActiveButton(int index);
    // The layout and its animations; oldActiveButtonIndex -1 for none.
    void UpdateButtonPositions(int oldActiveButtonIndex);
    // The button under the screen position; false (and the active index) when it misses the bar.
    bool TryGetButtonAtPointerPos(Platform::Vector2 eventDataPosition, int& buttonIndex) const;

    // Before Initialize. An index outside the lists throws std::out_of_range.
    void SetTabIconAt(int index, Platform::RectTransform* icon);
    void SetTabTextAt(int index, Platform::GameObject* text);

    void OnPointerDown(Platform::UI::PointerEventData& eventData) override;
    void OnPointerUp(Platform::UI::PointerEventData& eventData) override;
    void OnPointerClick(Platform::UI::PointerEventData& eventData) override;

    int ActiveButtonIndex() const { return _activeButtonIndex; }
    float ActiveButtonWidth() const { return _activeButtonWidth; }
    float InactiveButtonAreaWidth() const { return _inactiveButtonAreaWidth; }

    // --- Designer settings ---
    void SetActiveTabBarButton(ActiveTabBarButton* highlight);
    void SetTabBarBackground(Platform::RectTransform* background) { TabBarBackground_ = background; }
    void SetTabIcons(std::vector<Platform::Ref<Platform::RectTransform>> icons) { TabIcons_ = std::move(icons); }
    void SetTabTexts(std::vector<Platform::Ref<Platform::GameObject>> texts) { TabTexts_ = std::move(texts); }
    void SetInactiveHeight(float height) { InactiveHeight_ = height; }
    void SetInactivePosY(float y) { InactivePosY_ = y; }
    void SetActiveHeight(float height) { ActiveHeight_ = height; }
    void SetActivePosY(float y) { ActivePosY_ = y; }
    void SetMaxContentWidth(float width) { MaxContentWidth_ = width; }
    void SetTextTweenSettings(TweenSystem::TweenSettings settings) { TextTweenSettings_ = std::move(settings); }

protected:
    void OnDestroy() override;

private:
    int TabCount() const { return static_cast<int>(TabIcons_.size()); }
    float SlotWidth(int index) const { return index == _activeButtonIndex ? _activeButtonWidth : _inactiveButtonAreaWidth; }
    float TotalWidth() const;
    void ReadAnimationStates(int index, Platform::RectTransform& icon);
    void Play(int index, bool up);

    Platform::Ref<ActiveTabBarButton> ActiveTabBarButton_;
    Platform::Ref<Platform::RectTransform> TabBarBackground_;
    std::vector<Platform::Ref<Platform::RectTransform>> TabIcons_;
    std::vector<Platform::Ref<Platform::GameObject>> TabTexts_;
    float InactiveHeight_ = 50;
    float InactivePosY_ = 100;
    float ActiveHeight_ = 100;
    float ActivePosY_ = 100;
    float MaxContentWidth_ = 600;
    TweenSystem::TweenSettings TextTweenSettings_ = TweenSystem::TweenSettings::Default();

    std::vector<Platform::Ref<Components::MarginScaleButton>> _marginScaleButtons;
    std::vector<Platform::Ref<Platform::Animation>> _buttonAnimations;
    std::vector<std::pair<std::string, std::string>> _buttonAnimationClipNamesScaleDownUp;
    float _inactiveButtonAreaWidth = 0;
    float _activeButtonWidth = 0;
    int _activeButtonIndex = 0;
    Platform::Ref<Platform::UI::Canvas> _rootCanvas;
    TweenSystem::Main::TweenHandle _textTween;
    Platform::Ref<Components::MarginScaleButton> _downButton;
    std::function<void()> _buttonFeedback;
};

}  // namespace Kivo::Systems::UISystem::TabController
