#pragma once
// The main menu's journey tab: a vertically scrolling column of milestone cards (rewards and
// themes, by ascending level) over a parallax background of islands, with a filler bar rising to
// the player's level and a cap that shows it. Built once per screen instance at the level last
// viewed; later shows only move the scroll and the cap. Animate moves them from one level to
// another, lighting the reward card it ends on or playing the unlock of the theme card. A theme
// card's use button selects that theme. Main thread.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/meta/journey/IJourneyItem.h"
#include "game/ui/common/VerticalScrollFrame.h"
#include "game/ui/viewcontrollers/journey/JourneyRewardItemView.h"
#include "game/ui/viewcontrollers/journey/JourneyThemeItemView.h"
#include "kivo/core/logging/DomainLogger.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/core/types/Template.h"
#include "kivo/systems/tweensystem/helpers/TweenSettingsSpeed.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/object/Ref.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/RectTransform.h"
#include "platform/task/CancellationTokenRegistration.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"

namespace ZuvodoRazidav::UI::ViewControllers::Journey {

class JourneyViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    using VerticalScrollFrame = Common::VerticalScrollFrame;

    static const Kivo::Core::Logging::DomainLogger& Logger();
    // a before b when a's level index is lower.
    static bool ItemLevelLessThan(const Meta::Journey::IJourneyItem* a, const Meta::Journey::IJourneyItem* b);

    // The tab's template for the main menu.
    static Kivo::Systems::UISystem::ViewControllerTemplate MakeTemplate();

    void Initialize() override {}
    void OnShow() override;

    // Completes when the track has moved from one level index to the other (or the screen hid).
    Platform::Task<> Animate(int fromLevel, int toLevel);
    void OnThemeUseClicked(int themeLevelIndex);

    // --- What tests and benchmarks read ---
    struct Card {
        Platform::Ref<JourneyRewardItemView> reward;
        Platform::Ref<JourneyThemeItemView> theme;
    };
    const std::vector<Card>& Cards() const { return _allItemViews; }
    const std::vector<VerticalScrollFrame::FrameItem>& FrameItems() const { return _frameItems; }
    VerticalScrollFrame* ScrollFrame() const { return VerticalScrollFrame_.GetOrNull(); }
    Platform::RectTransform* FillerCap() const { return FillerCap_.GetOrNull(); }
    Platform::RectTransform* Filler() const { return Filler_.GetOrNull(); }
    Kivo::Core::Tools::CompositeRichText* ProgressLevelText() const { return ProgressLevelText_.GetOrNull(); }
    bool IsAnimating() const { return _isAnimating; }
    bool IsViewInitialized() const { return _isViewInitialized; }
    int IslandCount() const { return _islandCount; }

private:
    struct Position {
        float scroll = 0;
        float filler = 0;
    };
    // The tweens' states (JourneyViewController.cpp).
    struct ScrollStep;
    struct CapStep;

    static void Build(Platform::GameObject& root, JourneyViewController& screen);

    void InitializeView(int levelIndex);
    void AddCard(const Meta::Journey::IJourneyItem& item, int levelIndex, float& y);
    void AddStaticItems();
    void SpawnIslands();
    void InitializeScrollAndFiller(int levelIndex);
    // The index of the last item at or below level; -1 when the first is already above.
    int ReferenceItem(int level) const;
    Position GetScrollFillerPos(int refItemIndex, int level) const;
    void PlaceCap(float position);
    void ShowLevel(int levelNumber);
    void RefreshThemeSelection();

    Platform::Task<> RunAnimation(int fromLevel, int toLevel, Platform::CancellationToken token,
                                  Platform::TaskCompletionSource<> completion);
    void CompleteAnimation(Platform::TaskCompletionSource<>& completion);
    static void OnScrollStep(float t, const ScrollStep& step);
    static void OnCapStep(float t, const CapStep& step);

    // Designer settings, with the defaults of construction.
    float InitialScroll_ = 0.2f;
    Platform::Ref<Platform::RectTransform> FillerCap_;
    Platform::Ref<Platform::RectTransform> Filler_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> ProgressLevelText_;
    float FillerOffset_ = 200;
    float FillerThemeOffset_ = 20;
    Platform::Ref<VerticalScrollFrame> VerticalScrollFrame_;
    float BackgroundParallaxFactor_ = 1;
    float StartMargin_ = 400;
    float EndMargin_ = 400;
    float Spacing_ = 160;
    float MinAnimDuration_ = 0.5f;
    Platform::Ref<Platform::Transform> RewardItemViewContainer_;
    Kivo::Core::Types::Template<JourneyRewardItemView> RewardItemTemplate_;
    Platform::Ref<Platform::Transform> ThemeItemViewContainer_;
    Kivo::Core::Types::Template<JourneyThemeItemView> ThemeItemTemplate_;
    Platform::Ref<Platform::Transform> SeparatorContainer_;
    std::shared_ptr<const Platform::Prefab> VerticalBarSeparatorTemplate_;
    float SeparatorOffset_ = 0;
    Kivo::Systems::TweenSystem::TweenSettingsSpeed ScrollTweenSettings_ = Kivo::Systems::TweenSystem::TweenSettingsSpeed::Default();
    Kivo::Systems::TweenSystem::TweenSettingsSpeed CapMovementTweenSettings_ =
        Kivo::Systems::TweenSystem::TweenSettingsSpeed::Default();
    Platform::Ref<Platform::RectTransform> UpperBoundObject_;
    float UpperBoundObjectVisibilityDistance_ = 300;
    std::shared_ptr<const Platform::Prefab> LeftIslandTemplate_;
    std::shared_ptr<const Platform::Prefab> RightIslandTemplate_;
    Platform::Ref<Platform::Transform> BackgroundTransform_;
    float IslandSpacing_ = 1000;
    float LeftOffset_ = -256.5f;
    float RightOffset_ = 285.5f;
    float BotSpacing_ = -2575;

    std::vector<VerticalScrollFrame::FrameItem> _frameItems;
    std::vector<const Meta::Journey::IJourneyItem*> _allItems;
    std::vector<Card> _allItemViews;
    // Each theme's level index to the next theme's (none for the last), by theme level index.
    std::vector<std::pair<int, std::optional<int>>> _nextThemeLevels;
    int _capFrameItemIndex = -1;
    bool _isViewInitialized = false;
    bool _isAnimating = false;
    bool _targetActivated = false;
    int _shownLevelNumber = -1;
    int _islandCount = 0;
    Platform::CancellationTokenRegistration _animationRegistration;
    Kivo::Systems::TweenSystem::Main::TweenHandle _scrollTween;
    Kivo::Systems::TweenSystem::Main::TweenHandle _capTween;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Journey
