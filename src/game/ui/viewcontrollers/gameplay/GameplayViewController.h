#pragma once
// The screen over the level while it is played, shown once per level by the level's session with
// the session as its view data: the item bar, the hint and compass skill buttons, the home,
// settings and bar-toggle buttons, the arena timer and the mushroom panel of the meta events, the
// banner's strip and a coin counter that stays beyond the left edge and slides in only as feedback
// after a skill bought with coins. A level load clears the screen stack, so each level gets a
// fresh screen and OnShow runs once per instance.
//
// The session flies every default collect into its card through OnItemCollect. A collected item
// whose kind has no card in the bar is not flown, and its callback runs at once: the session
// counts the collect and checks for the level's end only in that callback.
//
// The bar-toggle slides the bar away (the skill buttons slide out, the camera's bottom margin
// drops by the bar's travel) or back; a press during a slide is ignored. Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/meta/eliterounds/EliteRoundsTimerView.h"
#include "game/meta/mushroom/MushroomInGameInfoView.h"
#include "game/ui/common/EnterScreenViewControllerChild.h"
#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "game/ui/viewcontrollers/gameplay/SkillButton.h"
#include "game/ui/viewcontrollers/gameplay/SkillButtonController.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/RectTransform.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "platform/ui/CanvasGroup.h"

namespace ZuvodoRazidav::InGame::Item {
class ItemInstance;
}
namespace ZuvodoRazidav::InGame::ItemBar {
class ItemBar;
}
namespace ZuvodoRazidav::InGame::Session {
class GameSession;
}

namespace ZuvodoRazidav::UI::ViewControllers::Gameplay {

struct InGameViewData {
    InGame::Session::GameSession* GameSession = nullptr;
};

class GameplayViewController : public Kivo::Systems::UISystem::ViewController<InGameViewData> {
public:
    using InGameViewData = Gameplay::InGameViewData;
    using SimpleButton = Kivo::Core::EngineUIReplacements::SimpleButton;
    using TweenSettings = Kivo::Systems::TweenSystem::TweenSettings;

    static constexpr std::string_view TemplateName = "GameplayScreen";
    // The skills' settings assets, read when the template is registered.
    static constexpr std::string_view HintEffectAsset = "Config/Skills/HintEffect";
    static constexpr std::string_view CompassEffectAsset = "Config/Skills/CompassEffect";
    // The band at the bottom, in canvas units: the item bar's height.
    static constexpr float BottomMarginHeight = 220;
    // How near the camera's place must already be for a margin change to leave it unmoved.
    static constexpr float PositionAdjustmentThreshold = 0.01f;

    static void RegisterTemplate();

    ~GameplayViewController() override;

    // The band at the bottom of the screen that the level camera keeps free; it travels with the
    // item bar.
    Platform::RectTransform* BottomMargin() const { return _bottomMargin.GetOrNull(); }
    InGame::ItemBar::ItemBar* ItemBar() const;
    Platform::Transform* HintButtonTransform() const { return HintButtonTransform_.GetOrNull(); }
    SkillButton* HintButton() const { return HintButton_.GetOrNull(); }
    SkillButton* CompassButton() const { return CompassButton_.GetOrNull(); }
    Meta::EliteRounds::EliteRoundsTimerView* EliteRoundsTimer() const { return EliteRoundsTimer_.GetOrNull(); }
    Meta::Mushroom::MushroomInGameInfoView* MushroomInGameInfoView() const { return MushroomInGameInfoView_.GetOrNull(); }
    Coin::CoinCountView* CoinCountView() const { return CoinCountView_.GetOrNull(); }
    SimpleButton* HomeButton() const { return HomeButton_.GetOrNull(); }
    SimpleButton* SettingsButton() const { return SettingsButton_.GetOrNull(); }
    SimpleButton* ItemBarToggleButton() const { return ItemBarToggleButton_.GetOrNull(); }
    bool IsTogglingItemBar() const { return _isTogglingItemBar; }
    // The coin counter's local positions on and off screen, captured when the screen shows.
    const Platform::Vector3& CoinInPosition() const { return _coinInPosition; }
    const Platform::Vector3& CoinOutPosition() const { return _coinOutPosition; }
    float CoinSkillFeedbackDuration() const { return CoinSkillFeedbackDuration_; }

    // Once, when the screen is created: the buttons' handlers, the skill buttons' controller, the
    // coin counter, the safe area, the arena timer switched off, every enter-screen child at its
    // start.
    void Initialize() override;
    void Dispose() override;
    // The skill buttons, the canvases, the bar from the session's record, the mushroom panel, the
    // coin counter beyond the left edge (coin system on), the enter-screen children sliding in.
    void OnShow() override;
    // The arena timer, while the arena and its leaderboard run.
    void OnAfterShow() override;

    // Scrolls the bar to the item's card and flies a copy of the item into it; callback runs when
    // the copy lands (at once when the bar has no card for the item).
    void OnItemCollect(const InGame::Item::ItemInstance& itemInstance, std::function<void()> callback);
    void OnMushroomCollected();
    // After a skill was unlocked: the button's visibility again.
    void RefreshHintButton();
    void RefreshCompassButton();

protected:
    void OnDestroy() override;

private:
    static void Build(Platform::GameObject& root, GameplayViewController& controller,
                      const std::shared_ptr<InGame::Skill::SkillEffect>& hint,
                      const std::shared_ptr<InGame::Skill::SkillEffect>& compass);
    // The coin counter's slide in, its stay and its slide out, ended where it stands by the token.
    static Platform::Task<> RunCoinSkillFeedback(Platform::Ref<Platform::RectTransform> counter,
                                                 Platform::Ref<Platform::UI::CanvasGroup> group, Platform::Vector3 in,
                                                 Platform::Vector3 out, float duration, TweenSettings show,
                                                 TweenSettings hide, TweenSettings alphaShow, TweenSettings alphaHide,
                                                 Platform::CancellationToken token);
    // Either skill button's purchase with coins: the coin counter slides in, stays
    // CoinSkillFeedbackDuration seconds and slides out; a second purchase restarts it from beyond
    // the edge.
    void OnSkillPurchasedWithCoin();
    void OnHomeClicked();
    void OnSettingsClicked();
    void OnItemBarToggleClicked();
    void OnItemBarToggled();
    void CaptureCoinSlidePositions();

    // --- Designer settings (the template sets them) ---
    std::shared_ptr<const Platform::Prefab> FakeItemTemplate_;
    Platform::Ref<SimpleButton> HomeButton_;
    Platform::Ref<SimpleButton> SettingsButton_;
    Platform::Ref<SimpleButton> ItemBarToggleButton_;
    Platform::Ref<Platform::GameObject> BannerArea_;
    Platform::Ref<SkillButton> HintButton_;
    Platform::Ref<SkillButton> CompassButton_;
    Platform::Ref<Platform::Transform> HintButtonTransform_;
    Platform::Ref<Meta::EliteRounds::EliteRoundsTimerView> EliteRoundsTimer_;
    std::vector<Platform::Ref<Common::EnterScreenViewControllerChild>> GameplayButtons_;
    Platform::Ref<Platform::GameObject> SafeArea_;
    // The auto-collect tool's button: shown only while the developer panel is enabled.
    Platform::Ref<Platform::GameObject> AutoCollectButton_;
    Platform::Ref<Meta::Mushroom::MushroomInGameInfoView> MushroomInGameInfoView_;
    Platform::Ref<Coin::CoinCountView> CoinCountView_;
    float CoinSkillFeedbackDuration_ = 2;
    TweenSettings CoinSkillFeedbackShowTween_ = TweenSettings::Linear(0.3f);
    TweenSettings CoinSkillFeedbackHideTween_ = TweenSettings::Linear(0.3f);
    TweenSettings CoinSkillFeedbackAlphaShowTween_ = TweenSettings::Linear(0.2f);
    TweenSettings CoinSkillFeedbackAlphaHideTween_ = TweenSettings::Linear(0.3f);

    Platform::Ref<Platform::RectTransform> _bottomMargin;
    Platform::Ref<Platform::Component> _itemBar;

    bool _isTogglingItemBar = false;
    std::unique_ptr<SkillButtonController> _skillButtonController;
    std::optional<Platform::SubscriptionToken> _hintPurchaseSubscription;
    std::optional<Platform::SubscriptionToken> _compassPurchaseSubscription;
    std::optional<Platform::CancellationTokenSource> _coinSkillFeedbackCts;
    Platform::Ref<Platform::UI::CanvasGroup> _coinCountCanvasGroup;
    Platform::Ref<Platform::RectTransform> _coinCountRectTransform;
    Platform::Vector3 _coinInPosition;
    Platform::Vector3 _coinOutPosition;
    std::vector<Platform::Ref<Common::EnterScreenViewControllerChild>> _enterScreenViews;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Gameplay
