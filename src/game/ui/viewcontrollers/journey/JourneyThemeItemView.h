#pragma once
// A theme milestone on the journey track: the theme's card picture, name and level range, a
// locked overlay or an unlocked check, and a use button for an unlocked theme that is not the
// selected one while the arena is not running.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/ui/viewcontrollers/journey/JourneyThemeConfig.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/systems/uisystem/components/RectRaycaster.h"
#include "platform/object/Ref.h"
#include "platform/render/Animation.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ZuvodoRazidav::UI::ViewControllers::Journey {

class JourneyThemeItemView : public Platform::Component {
public:
    using UseClicked = std::function<void(int themeLevelIndex)>;

    // A null theme fails a non-fatal assertion and changes nothing.
    void Initialize(const JourneyThemeConfig* theme, bool isUnlocked, bool isSelected, int levelIndex, int fromLevel,
                    std::optional<int> toLevelInclusive, UseClicked onUseClicked);
    void SetSelected(bool isSelected);
    int GetLevelIndex() const { return _levelIndex; }
    bool IsUnlocked() const { return _isUnlocked; }
    // The unlock: its sound, overlay and animation, the check, then the pause before the page changes.
    Platform::Task<> ActivateAndShowUnlockView(Platform::CancellationToken token);

    Kivo::Core::EngineUIReplacements::SimpleButton* UseButton() const { return UseButton_.GetOrNull(); }
    Platform::UI::Text* LevelsText() const { return ThemeLevelsText_.GetOrNull(); }

    // "theme_levels_range" with from and to, or "theme_levels_open" with from when there is no upper level.
    static std::string LevelsRangeText(int fromLevel, std::optional<int> toLevelInclusive);

    static std::shared_ptr<const Platform::Prefab> MakeTemplate();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshUseButton();
    void SubscribeUseButton();
    void OnUseButtonClicked();

    Platform::Ref<Platform::UI::Text> ThemeNameText_;
    Platform::Ref<Platform::UI::Text> ThemeLevelsText_;
    Platform::Ref<Platform::UI::Image> ThemeImage_;
    Platform::Ref<Platform::UI::Image> CheckIcon_;
    Platform::Ref<Platform::UI::CanvasGroup> ThemeImageOverlayCanvasGroup_;
    float DelayBeforePageChange_ = 1;
    Platform::Ref<Platform::Animation> UnlockAnimation_;
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> UseButton_;

    int _levelIndex = 0;
    bool _isUnlocked = false;
    bool _isSelected = false;
    UseClicked _onUseClicked;
    Platform::Ref<Kivo::Systems::UISystem::Components::RectRaycaster> _useButtonRaycaster;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Journey
