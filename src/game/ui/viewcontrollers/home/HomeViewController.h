#pragma once
// The main menu's home tab: the play button in the middle, the title icon, the coin counter, the
// settings and remove-ads buttons and a replaceable background. It prepares itself every time the
// main menu shows, plays the title icon's entry once at start-up and takes the journey's theme as
// its background, switches to the arena's look and back, holds the meta events' activators in two
// stacks and is where reward icons fly in: coins into its counter, the rest into the play button.
// It registers itself as a view-controller modifier and removes the registration when it is
// disposed or destroyed, so a cleared stack never calls a freed screen. Main thread.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/ui/common/ActivatorContainer.h"
#include "game/ui/common/ActivatorView.h"
#include "game/ui/common/ComingSoonActivatorView.h"
#include "game/ui/common/EnterScreenViewControllerChild.h"
#include "game/ui/common/PlayButtonComponent.h"
#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/custom/ArcTweenSettings.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenSettings.h"
#include "kivo/systems/uisystem/IViewControllerModifier.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace ZuvodoRazidav::UI::ViewControllers::Rewards {
class RewardIcon;
}

namespace ZuvodoRazidav::UI::ViewControllers::Home {

class HomeViewController : public Kivo::Systems::UISystem::ViewController<>,
                           public Kivo::Systems::UISystem::IViewControllerModifier {
public:
    ~HomeViewController() override;

    // The game's home tab: a background, the title icon with its start and target points, the
    // play button, and the coin counter, remove-ads and settings buttons sliding in from the
    // edges.
    static Kivo::Systems::UISystem::ViewControllerTemplate MakeTemplate();

    using TweenHandle = Kivo::Systems::TweenSystem::Main::TweenHandle;
    using Template = std::shared_ptr<const Platform::Prefab>;

    // Run whenever the main menu builds its tabs: the tablet layout of the activator stacks, the
    // play button, the settings button, the coming-soon activator, the activators' listeners, the
    // modifier registration, the coin counter (active exactly while the coin feature is on) and
    // every enter-screen child's positions, inactive ones included.
    void Initialize() override;
    // The registration goes with the screen.
    void Dispose() override;
    // On every show of the main menu: the menu music, the title icon (hidden while the arena
    // runs), the journey theme, the icon at its start (start-up) or its target (return from a
    // level), the enter-screen children (animated at start-up), the remove-ads button (shown
    // until ad removal is bought), the activator stacks.
    void ShowAfterSplashSequence(bool showAfterSplash);
    // A container stretched over its parent's width made width wide, centred x from the parent's
    // centre, its top offset topExtend; the bottom offset stays.
    static void SetPositionAndSize(Platform::RectTransform& container, float x, float width, float topExtend);
    // Every enter-screen child slides in (or is placed); animated, every canvas group below the
    // active children fades in from 0.
    void AnimateEnterScreenViews(bool isAnimated, std::optional<float> customDelay = std::nullopt);
    // Once at start-up: the title icon travels from its start to its target; nothing while the
    // arena runs.
    Platform::Task<> PlayHomeAnimation();
    void ApplyJourneyTheme(const std::shared_ptr<const Platform::Prefab>& themeTemplate);
    // The background instance is replaced by a new one of the template (none: only removed).
    void ReplaceBackground(const std::shared_ptr<const Platform::Prefab>& backgroundTemplate);

    // A new play button of the template takes the current one's place (the old one stays,
    // inactive) and is set up; no template, nothing.
    void ReplacePlayButton(const Template& playButtonTemplate);
    // The arena's play button and background, the coming-soon activator, the arena activator while
    // its leaderboard runs; the title icon hidden.
    void SetEliteArenaVisuals(const Template& playButtonTemplate, const Template& backgroundTemplate);
    // The game's default play button and background, the title icon back, the arena activator hidden.
    void RestoreDefaultHomeView();
    void InitializeComingSoonActivatorView();

    // The fly-in of one reward icon: coins shrink away while the counter counts up from the icon;
    // anything else is stripped and flies into the play button. Bound to the screen's lifetime.
    TweenHandle ConsumeRewardIcon(Rewards::RewardIcon* icon);
    // An arc from the mover to the play button, ending at a quarter of its scale; on arrival the
    // mover's object is destroyed and the button pulses.
    TweenHandle MoveToPlayButton(Platform::Transform* mover, const Platform::CancellationToken& cancellation);
    // Flies increment coins from iconTransform into the home screen's counter, with the amount.
    TweenHandle PlayCoinAnimation(int increment, Platform::Transform* iconTransform);
    // The coins granted with animation and not flown in yet: (their fly-in, true), or (the empty
    // handle, false) when there are none.
    std::pair<TweenHandle, bool> PlayPendingCoinAnimation();
    void TryModifyEveryPostShow(Kivo::Systems::UISystem::ViewControllerBase* viewController) override;
    // Lays both activator stacks out again (an activator was shown or hidden).
    void ArrangeActivators();

    Common::PlayButtonComponent* PlayButton() const { return PlayButton_.GetOrNull(); }
    Common::ComingSoonActivatorView* ComingSoonActivatorView() const { return ComingSoonActivatorView_.GetOrNull(); }
    Common::ActivatorView* EliteRoundsActivatorView() const { return EliteRoundsActivatorView_.GetOrNull(); }
    Common::ActivatorView* DailyTaskActivatorView() const { return DailyTaskActivatorView_.GetOrNull(); }
    Common::ActivatorView* MushroomEventActivatorView() const { return MushroomEventActivatorView_.GetOrNull(); }
    Common::ActivatorView* CityRushEventActivatorView() const { return CityRushEventActivatorView_.GetOrNull(); }
    const std::vector<Platform::Ref<Common::EnterScreenViewControllerChild>>& EnterScreenViews() const {
        return _enterScreenViews;
    }

    // --- Designer settings ---
    void SetPlayButton(Common::PlayButtonComponent* button) { PlayButton_ = button; }
    void SetSettingsButton(Kivo::Core::EngineUIReplacements::SimpleButton* button) { SettingsButton_ = button; }
    void SetRemoveAdsButton(Platform::GameObject* button) { RemoveAdsButton_ = button; }
    void SetIcon(Platform::Transform* icon) { Icon_ = icon; }
    void SetIconDecorationParent(Platform::GameObject* decoration) { IconDecorationParent_ = decoration; }
    void SetIconStartPoint(Platform::Transform* point) { IconStartPoint_ = point; }
    void SetTargetPoint(Platform::Transform* point) { TargetPoint_ = point; }
    void SetIconMultiTweenSettings(Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings settings) {
        IconMultiTweenSettings_ = std::move(settings);
    }
    void SetFadeInTweenSettings(Kivo::Systems::TweenSystem::TweenSettings settings) { FadeInTweenSettings_ = settings; }
    void SetBackgroundParent(Platform::Transform* parent) { BackgroundParent_ = parent; }
    void SetCoinCountView(Coin::CoinCountView* view) { CoinCountView_ = view; }
    void SetActivatorContainer(Common::ActivatorContainer* container) { ActivatorContainer_ = container; }
    void SetComingSoonActivatorView(Common::ComingSoonActivatorView* view) { ComingSoonActivatorView_ = view; }
    void SetEliteRoundsActivatorView(Common::ActivatorView* view) { EliteRoundsActivatorView_ = view; }
    void SetDailyTaskActivatorView(Common::ActivatorView* view) { DailyTaskActivatorView_ = view; }
    void SetMushroomEventActivatorView(Common::ActivatorView* view) { MushroomEventActivatorView_ = view; }
    void SetCityRushEventActivatorView(Common::ActivatorView* view) { CityRushEventActivatorView_ = view; }
    void SetPlayButtonMovementTweenSettings(Kivo::Systems::TweenSystem::Tweens::Custom::ArcTweenSettings settings) {
        PlayButtonMovementTweenSettings_ = std::move(settings);
    }
    void SetCoinScaleOutTween(Kivo::Systems::TweenSystem::TweenSettings settings) { CoinScaleOutTween_ = settings; }
    // The tablet layout of the two stacks: x from the parent's centre, width, top offset.
    void SetLeftContainer(Platform::RectTransform* container, float x, float width, float topExtend);
    void SetRightContainer(Platform::RectTransform* container, float x, float width, float topExtend);

protected:
    void OnDestroy() override;

private:
    struct ContainerLayout {
        Platform::Ref<Platform::RectTransform> Container;
        float X = 0;
        float Width = 0;
        float TopExtend = 0;
    };

    void OpenSettings();
    void ApplyTabletLayout();
    void Unregister();

    Platform::Ref<Common::PlayButtonComponent> PlayButton_;
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> SettingsButton_;
    Platform::Ref<Platform::GameObject> RemoveAdsButton_;
    Platform::Ref<Platform::Transform> Icon_;
    Platform::Ref<Platform::GameObject> IconDecorationParent_;
    Platform::Ref<Platform::Transform> IconStartPoint_;
    Platform::Ref<Platform::Transform> TargetPoint_;
    Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings IconMultiTweenSettings_ =
        Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings::Default();
    Kivo::Systems::TweenSystem::TweenSettings FadeInTweenSettings_ = Kivo::Systems::TweenSystem::TweenSettings::Default();
    Platform::Ref<Platform::Transform> BackgroundParent_;
    Platform::Ref<Coin::CoinCountView> CoinCountView_;
    Platform::Ref<Common::ActivatorContainer> ActivatorContainer_;
    Platform::Ref<Common::ComingSoonActivatorView> ComingSoonActivatorView_;
    Platform::Ref<Common::ActivatorView> EliteRoundsActivatorView_;
    Platform::Ref<Common::ActivatorView> DailyTaskActivatorView_;
    Platform::Ref<Common::ActivatorView> MushroomEventActivatorView_;
    Platform::Ref<Common::ActivatorView> CityRushEventActivatorView_;
    Kivo::Systems::TweenSystem::Tweens::Custom::ArcTweenSettings PlayButtonMovementTweenSettings_ =
        Kivo::Systems::TweenSystem::Tweens::Custom::ArcTweenSettings::Default();
    Kivo::Systems::TweenSystem::TweenSettings CoinScaleOutTween_ = Kivo::Systems::TweenSystem::TweenSettings::Linear(1);
    ContainerLayout LeftContainer_;
    ContainerLayout RightContainer_;

    bool _registeredAsModifier = false;
    std::vector<Platform::Ref<Common::EnterScreenViewControllerChild>> _enterScreenViews;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Home
