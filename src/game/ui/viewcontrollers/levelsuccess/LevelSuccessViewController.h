#pragma once
// The level-success screen, shown by the session some time after a level succeeded, with the
// level's end picture. It celebrates the level, offers the level-end coins (plain, or multiplied
// for a rewarded ad), lets the player like, dislike or share the level, shows the arena's stars
// and time while an arena leaderboard runs, and leaves to the next level or to the main menu.
// Every exit goes through the game's interstitial first. Whether the exit returns to the menu is
// decided once, when the screen shows. Created and shown once per finished level (the screen
// stack is cleared by the next load). Template "LevelSuccess". Main thread.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/ingame/session/LoadedLevelInfo.h"
#include "game/ui/common/EnterScreenViewControllerChild.h"
#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "game/ui/viewcontrollers/levelsuccess/LevelSuccessResultView.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/core/tools/components/HorizontalContentList.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenSettings.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/task/Task.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/vendors/uiparticles/UIParticle.h"

namespace Kivo::Systems::AudioSystem::Data {
class SfxAudioClipData;
}

namespace ZuvodoRazidav::UI::ViewControllers::LevelSuccess {

struct LevelSuccessData {
    std::shared_ptr<const Platform::Sprite> LevelEndSprite;
    float ElapsedTime = 0;
    InGame::Session::LoadedLevelInfo LevelInfo;
    std::string LevelName;
    int EarnedStars = 0;
};

class LevelSuccessViewController : public Kivo::Systems::UISystem::ViewController<LevelSuccessData> {
public:
    using Data = LevelSuccessData;
    using SimpleButton = Kivo::Core::EngineUIReplacements::SimpleButton;
    using CompositeRichText = Kivo::Core::Tools::CompositeRichText;
    using TweenSettings = Kivo::Systems::TweenSystem::TweenSettings;
    using MultiPropertyTweenSettings = Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings;

    static constexpr std::string_view TemplateName = "LevelSuccess";
    // What the exits tell the interstitial and the rewarded ad.
    static constexpr std::string_view SuccessScreen = "level_success";
    static constexpr std::string_view ContinueReason = "level_success_continue";
    static constexpr std::string_view HomeReason = "level_success_home";
    static constexpr std::string_view RewardedScreen = "level_end";
    static constexpr std::string_view CoinReason = "level_end_coin";
    // The shared picture: watermark size and margins as parts of the picture, its longer side.
    static constexpr float ShareWatermarkScale = 0.35f;
    static constexpr float ShareWatermarkRightMargin = 0.034f;
    static constexpr float ShareWatermarkBottomMargin = 0.015f;
    static constexpr int ShareMaxSize = 1024;

    static void RegisterTemplate();

    bool ShowPopupBackground() const override { return false; }
    // Button handlers, everything but the title hidden, the level text, the coin buttons' row and
    // the enter-screen children's positions.
    void Initialize() override;
    // The sound, the coin amounts, the routine started, the background's fade, the end picture, the
    // arena's parts, the return decision and, while an arena leaderboard runs, the result view.
    void OnShow() override;

    void ContinueButtonClicked();
    void HomeButtonClicked();
    void CoinButtonClicked();
    void CoinBonusButtonClicked();
    Platform::Task<> LikeButtonClickedAsync();
    void DislikeButtonClicked();
    void Share();
    // Presses Continue from code (the auto-collect tool).
    void AutoClickContinue() { ContinueButtonClicked(); }
    // Grants the coins (pending a fly-in) and leaves; on this screen the coins fly in first unless
    // the exit returns to the menu, whose home screen flies them in later.
    void ClaimCoinsAndExit(int coinAmount);
    // The menu when the return was decided at show, else the next level.
    void ExitAction();

    // The text shared with the picture: the localised sentence, then both store links.
    static std::string ShareText();
    bool ShouldReturnHome() const { return _shouldReturnHome; }

    // --- Designer settings (set by the template) ---
    Platform::Ref<Platform::GameObject> Title_;
    Platform::Ref<Platform::Transform> Content_;
    Platform::Ref<Platform::GameObject> BackGround_;
    Platform::Ref<Platform::GameObject> ButtonParent_;
    Platform::Ref<Platform::GameObject> TitleTexts_;
    Platform::Ref<Platform::GameObject> CheckImage_;
    Platform::Ref<Platform::GameObject> DefaultTitle_;
    Platform::Ref<Platform::GameObject> Reward_;
    Platform::Ref<Platform::GameObject> EliteArenaBorder_;
    Platform::Ref<Platform::UI::Image> MapImage_;
    Platform::Ref<CompositeRichText> LevelText_;
    Platform::Ref<CompositeRichText> ClaimText_;
    Platform::Ref<CompositeRichText> CoinAmountText_;
    Platform::Ref<CompositeRichText> BonusCoinAmountText_;

    Platform::Ref<SimpleButton> ContinueButton_;
    Platform::Ref<SimpleButton> ArenaContinueButton_;
    Platform::Ref<SimpleButton> HomeButton_;
    Platform::Ref<SimpleButton> CoinButton_;
    Platform::Ref<SimpleButton> CoinRewardedButton_;
    Platform::Ref<SimpleButton> LikeButton_;
    Platform::Ref<SimpleButton> DislikeButton_;
    Platform::Ref<SimpleButton> ShareButton_;

    Platform::Ref<Platform::UI::CanvasGroup> PopUpBackGround_;
    float BackgroundAlpha_ = 0.8f;
    TweenSettings BackgroundTween_ = TweenSettings::Linear(0.3f);
    float LevelEndRoutineDelay_ = 2.0f;
    Platform::Ref<Platform::UI::CanvasGroup> CanvasGroup_;
    MultiPropertyTweenSettings MultiTween_ = MultiPropertyTweenSettings::Default();
    Platform::Ref<Platform::UI::CanvasGroup> ShareGroup_;
    TweenSettings ShareGroupTweenSettings_ = TweenSettings::Linear(0.3f);

    Platform::Ref<Platform::GameObject> LikeButtonBorder_;
    Platform::Ref<Platform::Transform> LikeButtonClickedTransform_;
    MultiPropertyTweenSettings LikeButtonMultiTween_ = MultiPropertyTweenSettings::Default();
    Platform::Ref<Platform::Vendors::UIParticles::UIParticle> LikeButtonParticle_;
    Platform::Ref<Platform::UI::CanvasGroup> LikeButtonCanvasGroup_;
    Platform::Ref<Platform::UI::CanvasGroup> DislikeButtonCanvasGroup_;
    Platform::Ref<Platform::UI::CanvasGroup> SharedHideElementCanvasGroup_;
    TweenSettings ButtonHideTweenSettings_ = TweenSettings::Linear(0.2f);

    std::shared_ptr<const Platform::Texture2D> WatermarkTexture_;
    Platform::Ref<LevelSuccessResultView> LevelSuccessResultView_;
    float RewardYOffset_ = 128.0f;
    float ContentYOffset_ = 128.0f;
    Platform::Ref<Coin::CoinCountView> CoinCountView_;
    Platform::Ref<Platform::RectTransform> CoinButtonContent_;
    float CoinButtonSpacing_ = 40;

private:
    Platform::Task<> LevelSuccessRoutine();
    void ShowArenaResult();
    void ShowButton();
    void ArrangeCoinButtons();
    void SetLevelText();
    // Forced non-interactable, then the interstitial with that reason and the action after it.
    void LeaveThroughInterstitial(std::string_view reason, std::function<void()> action);
    void SetLikeButtonsInteractable(bool interactable);
    void PlayButtonFeedback(const std::shared_ptr<Kivo::Systems::AudioSystem::Data::SfxAudioClipData>& sfx);

    std::unique_ptr<Kivo::Core::Tools::Components::HorizontalContentList> _horizontalContentList;
    bool _shouldReturnHome = false;
    std::vector<Platform::Ref<Common::EnterScreenViewControllerChild>> _enterScreenViews;
    // Kept from the view data at show: the exits and the like run after the screen may be hidden.
    std::string _levelName;
    std::shared_ptr<const Platform::Sprite> _levelEndSprite;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::LevelSuccess
