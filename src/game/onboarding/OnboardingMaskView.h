#pragma once
// The dim colour and the round hole of the tutorial background, drawn through the full-screen
// circle-mask graphic (slot 0 of its five circles). The hole is set from an item's on-screen
// sprite: its resting radius is the padding plus half the larger side, clamped; it is shown at the
// show radius, shrinks to the resting one and pulses to the maximum and back until hidden, when it
// widens to the hide radius and goes. While a hole is active its own show and hide fade the dim;
// the background fades it otherwise. Each show or hide cancels what the previous one started.
// Main thread.

#include <memory>
#include <optional>

#include "game/ui/common/ScreenSpaceCircleMaskController.h"
#include "kivo/core/utilities/AsyncUtilities.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/math/Vector2.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/task/Task.h"

namespace ZuvodoRazidav::InGame::Item {
class ItemInstance;
}

namespace ZuvodoRazidav::Onboarding {

class OnboardingMaskView : public Platform::Component {
public:
    using TweenSettings = Kivo::Systems::TweenSystem::TweenSettings;
    using CircleMask = UI::Common::ScreenSpaceCircleMaskController;

    static constexpr int CIRCLE_INDEX = 0;

    // The current hole, shared with its running animations.
    using CircleState = UI::Common::ScreenSpaceCircleMaskController::CircleState;

    Platform::Ref<CircleMask> _CircleMaskController;
    TweenSettings _CircleShowTweenSettings;
    TweenSettings _CircleShowRadiusTweenSettings;
    TweenSettings _CircleLoopTweenSettings;
    TweenSettings _CircleHideTweenSettings;
    TweenSettings _CircleHideRadiusTweenSettings;
    float _ItemRadiusPadding = 20;
    float _ItemShowMultiplier = 2;
    float _ItemHideMultiplier = 2;
    float _ItemMaxMultiplier = 1.2f;
    float _ItemMinRadius = 50;
    float _ItemMaxRadius = 300;

    // The hole around the item's sprite as the level camera shows it now; not shown yet.
    void SetTarget(const InGame::Item::ItemInstance& itemInstance);
    // The hole for a sprite w × h screen pixels at a screen point.
    void SetTarget(Platform::Vector2 screenPosition, float width, float height);
    void SetVisible(bool isVisible);
    bool IsCircleActive() const { return _circleState && _circleState->Active; }
    const std::shared_ptr<CircleState>& CurrentCircle() const { return _circleState; }
    float CircleMaxRadius() const { return _circleMaxRadius; }
    float CircleInitialRadius() const { return _circleInitialRadius; }

    // The dim as a fraction of its designed strength.
    void SetBackgroundAlpha(float alpha);
    float BackgroundAlpha() const;
    // Fades of the dim from where it is to 1 or to 0; cancelled when the view is destroyed.
    Kivo::Systems::TweenSystem::Main::TweenHandle AnimateBackgroundAlphaIn(const TweenSettings& tweenSettings);
    Kivo::Systems::TweenSystem::Main::TweenHandle AnimateBackgroundAlphaOut(const TweenSettings& tweenSettings);

protected:
    void OnDestroy() override;

private:
    void ShowCircleMask();
    void HideCircleMask();
    Kivo::Systems::TweenSystem::Main::TweenHandle AnimateAlpha(float from, float to, const TweenSettings& settings,
                                                               const Platform::CancellationToken& token);
    void AnimateCircleVisibility(float targetAlpha, bool resetAlpha);
    Platform::Task<> AnimateCircleShow(std::shared_ptr<CircleState> circle, float maxRadius, float initialRadius,
                                       Platform::CancellationToken token);
    Platform::Task<> AnimateCircleHide(std::shared_ptr<CircleState> circle, Platform::CancellationToken token);

    Kivo::Core::Utilities::AsyncUtilities::Source _circleAnimationCts;
    Kivo::Core::Utilities::AsyncUtilities::Source _circleLoopCts;
    std::shared_ptr<CircleState> _circleState;
    float _circleMaxRadius = 0;
    float _circleInitialRadius = 0;
};

}  // namespace ZuvodoRazidav::Onboarding
