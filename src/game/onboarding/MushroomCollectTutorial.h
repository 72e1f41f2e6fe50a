#pragma once
// Teaches the seasonal event's mushrooms inside a level. The collect step zooms to the mushroom
// nearest the middle of the camera's world bounds, opens a pulsing hole around it in a dim mask of
// its own under the main canvas, points the hand at it and lets only it take taps; the tap
// collects it the normal way. The hole then widens from where the pulse stood and the dim fades
// out. The info step lifts the in-level mushroom panel above an overlay beside an explanation
// until the first touch after half a second, and the event stores the tutorial as done (also when
// the info step has no templates or no gameplay screen). Without a mushroom the run asserts and
// ends, storing nothing. A session cancelled while the mask exists takes the mask with it; one
// cancelled in the info step takes the explanation and the overlay.
//
// JSON: the base fields, "_CollectTutorialCollectInfoView", "_CircleMaskController",
// "_OverlayViewTemplate", "_MushroomInfoTemplate" (registered template names), "_ZoomAmount",
// the tweens "_ZoomInSettings", "_ShowTweenSettings", "_ShowRadiusTweenSettings",
// "_LoopTweenSettings", "_HideTweenSettings", "_HideRadiusTweenSettings", and the radius rule
// "_ItemRadiusPadding", "_ItemShowMultiplier", "_ItemHideMultiplier", "_ItemMaxMultiplier",
// "_ItemMinRadius", "_ItemMaxRadius".

#include <optional>

#include "game/onboarding/CircleMaskAnimation.h"
#include "game/onboarding/InGameTutorial.h"

namespace ZuvodoRazidav::InGame::Item {
class ItemInstance;
}

namespace ZuvodoRazidav::Onboarding {

class MushroomCollectTutorial : public InGameTutorial {
public:
    using TweenSettings = Kivo::Systems::TweenSystem::TweenSettings;
    // The hole as its animations share it: the closing one starts where the pulse stopped.
    using CircleState = CircleMaskAnimation::CircleState;

    struct Radii {
        float Show = 0;
        float Max = 0;
        float Base = 0;
        float Hide = 0;
    };

    static constexpr const char* NoMushroomMessage = "No mushroom item found for gameplay onboarding";
    static constexpr double InfoStepDelaySeconds = 0.5;

    std::shared_ptr<const Platform::Prefab> CollectTutorialCollectInfoView_;
    std::shared_ptr<const Platform::Prefab> CircleMaskController_;
    float ZoomAmount_ = 20;
    TweenSettings ZoomInSettings_;
    TweenSettings ShowTweenSettings_;
    TweenSettings ShowRadiusTweenSettings_;
    TweenSettings LoopTweenSettings_;
    TweenSettings HideTweenSettings_;
    TweenSettings HideRadiusTweenSettings_;
    std::shared_ptr<const Platform::Prefab> OverlayViewTemplate_;
    std::shared_ptr<const Platform::Prefab> MushroomInfoTemplate_;
    float ItemRadiusPadding_ = 20;
    float ItemShowMultiplier_ = 2;
    float ItemHideMultiplier_ = 2;
    float ItemMaxMultiplier_ = 1.2f;
    float ItemMinRadius_ = 50;
    float ItemMaxRadius_ = 300;

    std::string AnalyticsName() const override { return "MushroomCollect"; }
    // Whatever the level: the event needs its in-level tutorial and the season's ladder is not
    // claimed to its end.
    bool ShouldRun(int levelIndex) const override;
    Platform::Task<> Run(std::shared_ptr<InGame::Session::GameSession> gameSession,
                         OnboardingBackground* background) override;

    // The uncollected "mushroom" item with a live listener nearest the centre of the camera's
    // world bounds (it may lie outside the view); the earlier one on a tie.
    static std::optional<InGame::Item::ItemInstance> GetMushroomItem(const InGame::Session::GameSession& gameSession);
    // The radii around an item whose sprite is `size` screen pixels at its larger side (none
    // without a sprite).
    Radii CalculateRadii(std::optional<float> size) const;
    Radii CalculateRadii(const InGame::Item::ItemInstance& item) const;

    static std::shared_ptr<MushroomCollectTutorial> FromJson(const nlohmann::json& json);

private:
    Platform::Task<> ShowInfoViewStep(std::shared_ptr<InGame::Session::GameSession> gameSession,
                                      OnboardingBackground* background);
};

}  // namespace ZuvodoRazidav::Onboarding
