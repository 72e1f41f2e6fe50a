#pragma once
// The seasonal collection's ladder screen: a column of prize cells (the grand prize last), the bar
// towards the next step, the season's countdown, the grand prize in the header, a close and an info
// button. Shown three ways by its data: the intro of a season (the column runs from the first cell
// to the grand prize; the first time ever the info button is then pointed out under a dim), the
// replay of a claim (the bar fills step by step, each completed cell turns claimed and the column
// follows), or the plain view centred on the step in progress. Every grant has happened before it
// opens: it only shows the stored state. The cells are built once, from the season current then.
// Main thread.

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/ui/common/Clock.h"
#include "game/ui/common/OverlayView.h"
#include "game/ui/common/VerticalScrollFrame.h"
#include "game/ui/viewcontrollers/mushroom/MushroomEventPrizeView.h"
#include "game/ui/viewcontrollers/mushroom/MushroomEventProgressBar.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/core/types/Template.h"
#include "kivo/core/utilities/AsyncUtilities.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"
#include "platform/render/Animation.h"
#include "platform/scene/Transform.h"
#include "platform/task/Task.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::ViewControllers::Mushroom {

struct MushroomEventRewardListViewData {
    bool PlayIntro = false;
    // The claimed steps: from the first index up to, not including, the second.
    std::pair<int, int> JustClaimedRange{0, 0};
};

class MushroomEventRewardListViewController : public Kivo::Systems::UISystem::ViewController<MushroomEventRewardListViewData> {
public:
    using Data = MushroomEventRewardListViewData;
    using TweenSettings = Kivo::Systems::TweenSystem::TweenSettings;
    static constexpr std::string_view TemplateName = "MushroomEventRewardList";
    static void RegisterTemplate();

    void Initialize() override;
    void OnShow() override;
    void OnHide() override;

    // The column's scroll that centres cell index in the window (never below 0).
    float CenteredScrollPosition(int index) const;
    const std::vector<Platform::Ref<MushroomEventPrizeView>>& PrizeViews() const { return _prizeViews; }
    bool IsOnboardingOverlayShown() const { return _overlayView.IsAlive(); }
    // The info button: the info popup, and the end of the first intro's hint.
    void OnInfoClicked();

    Kivo::Core::Types::Template<MushroomEventPrizeView> PrizeViewTemplate_;
    Platform::Ref<Common::VerticalScrollFrame> VerticalScrollFrame_;
    Platform::Ref<Platform::Transform> PrizeContainer_;
    float StartMargin_ = 400;
    float EndMargin_ = 150;
    float Spacing_ = 100;
    float IntroScrollDelay_ = 0.5f;
    Platform::Ref<MushroomEventProgressBar> MushroomEventProgressBar_;
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> CloseButton_;
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> InfoButton_;
    Platform::Ref<Platform::RectTransform> VerticalScrollFrameBar_;
    Platform::Ref<Common::Clock> Clock_;
    TweenSettings ScrollTweenSettings_ = TweenSettings::Default();
    TweenSettings ClaimScrollTweenSettings_ = TweenSettings::Default();
    Platform::Ref<Platform::UI::Image> ProgressImage_;
    Platform::Ref<Platform::Animation> Animation_;
    Platform::Ref<Platform::UI::Image> GrandPrizeImage_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> GrandPrizeText_;
    Platform::Ref<Platform::UI::CanvasGroup> OnboardingGroup_;
    TweenSettings OnboardingSettings_ = TweenSettings::Default();
    Kivo::Core::Types::Template<Common::OverlayView> OverlayViewTemplate_;

private:
    void BuildColumn();
    void AddScrollBar();
    void ShowGrandPrize();
    void PlayHeaderAnimation();
    Platform::Task<> QueueSecondClip(std::string second, float after, Platform::CancellationToken token);
    void SetStaticCellStates();
    void SetCellState(int index, bool isClaimed, bool isNext, bool isAnimated);
    int ClampToCells(int index) const;
    Platform::Task<> PlayIntro();
    Platform::Task<> PlayClaimReplay(std::pair<int, int> range);
    Platform::Task<> OnStepClaimed(int index);
    Platform::Task<> ScrollTo(int index, bool centered);
    Kivo::Systems::TweenSystem::Main::TweenHandle TweenScroll(float from, float to, const TweenSettings& settings);
    void ShowOnboardingHint();
    void HideOnboardingHint();
    void SetUserScrolling(bool isInteractable);

    std::vector<Common::VerticalScrollFrame::FrameItem> _frameItems;
    std::vector<Platform::Ref<MushroomEventPrizeView>> _prizeViews;
    Kivo::Core::Utilities::AsyncUtilities::Source _scrollAnimationTokenSource;
    Kivo::Core::Utilities::AsyncUtilities::Source _headerCts;
    Platform::Ref<Common::OverlayView> _overlayView;
    // Keeps the header's sprites alive (images hold plain pointers).
    std::shared_ptr<Platform::Sprite> _grandPrizeSprite;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Mushroom
