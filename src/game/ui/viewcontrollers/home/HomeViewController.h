#pragma once
// The main menu's home tab: the play button in the middle, the title icon, the coin counter, the
// settings and remove-ads buttons and a replaceable background. It prepares itself every time the
// main menu shows, plays the title icon's entry once at start-up and takes the journey's theme as
// its background. Built so far: what the main menu and the first session need (set-up, the show
// sequence, the icon's entry, the background, the coin counter and the settings button); the
// meta events' activators, the arena look, the reward fly-ins and the tablet layout come with the
// home screen's own work. Main thread.

#include <memory>
#include <optional>
#include <vector>

#include "game/ui/common/ActivatorContainer.h"
#include "game/ui/common/EnterScreenViewControllerChild.h"
#include "game/ui/common/PlayButtonComponent.h"
#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenSettings.h"
#include "kivo/systems/uisystem/IViewControllerModifier.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Transform.h"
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

    // Run whenever the main menu builds its tabs: the play button, the settings button, the
    // activators' listeners, the modifier registration, the coin counter (active exactly while the
    // coin feature is on) and every enter-screen child's positions, inactive ones included.
    void Initialize() override;
    // On every show of the main menu: the menu music, the title icon (hidden while the arena
    // runs), the journey theme, the icon at its start (start-up) or its target (return from a
    // level), the enter-screen children (animated at start-up), the remove-ads button.
    void ShowAfterSplashSequence(bool showAfterSplash);
    // Every enter-screen child slides in (or is placed); animated, every canvas group below the
    // active children fades in from 0.
    void AnimateEnterScreenViews(bool isAnimated, std::optional<float> customDelay = std::nullopt);
    // Once at start-up: the title icon travels from its start to its target; nothing while the
    // arena runs.
    Platform::Task<> PlayHomeAnimation();
    void ApplyJourneyTheme(const std::shared_ptr<const Platform::Prefab>& themeTemplate);
    // The background instance is replaced by a new one of the template (none: only removed).
    void ReplaceBackground(const std::shared_ptr<const Platform::Prefab>& backgroundTemplate);

    // Flies increment coins from iconTransform into the home screen's counter, with the amount.
    Kivo::Systems::TweenSystem::Main::TweenHandle PlayCoinAnimation(int increment, Platform::Transform* iconTransform);
    // Takes a reward popup's icon in. Least form until the fly-ins land: the icon is destroyed at
    // once and the default handle returned.
    Kivo::Systems::TweenSystem::Main::TweenHandle ConsumeRewardIcon(Rewards::RewardIcon* icon);
    void TryModifyEveryPostShow(Kivo::Systems::UISystem::ViewControllerBase* viewController) override;
    // Lays both activator stacks out again (an activator was shown or hidden).
    void ArrangeActivators();

    Common::PlayButtonComponent* PlayButton() const { return PlayButton_.GetOrNull(); }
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

private:
    void OpenSettings();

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

    std::vector<Platform::Ref<Common::EnterScreenViewControllerChild>> _enterScreenViews;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Home
