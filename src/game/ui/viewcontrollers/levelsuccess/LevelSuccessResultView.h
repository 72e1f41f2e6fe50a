#pragma once
// The arena result on the success screen: the stars earned (each landing with its animation and a
// bounce of the panel) and the time left. Its waits and tweens stop when it is destroyed.

#include <vector>

#include "game/ui/viewcontrollers/levelsuccess/AnimatedStarView.h"
#include "game/ui/viewcontrollers/levelsuccess/LevelSuccessSingleStarAnimation.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "platform/task/Task.h"
#include "platform/ui/CanvasGroup.h"

namespace ZuvodoRazidav::UI::ViewControllers::LevelSuccess {

class LevelSuccessResultView : public Platform::Component {
public:
    using TweenSettings = Kivo::Systems::TweenSystem::TweenSettings;

    // Shows itself with the stars panel transparent and the time text, then starts the stars'
    // routine: the panel fades in after StarPanelFadeInDelay, the first star StarAnimationDelay
    // later, one slot every StarAnimationInterval; slots from count on stay hidden.
    void Show(int count, int remainingTime);
    // Deactivates itself and every star.
    void Hide();

    // --- Designer settings (set by the template) ---
    float StarAnimationInterval_ = 0.3f;
    float StarAnimationDelay_ = 0.3f;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> RemainingTimeText_;
    std::vector<Platform::Ref<AnimatedStarView>> AnimatedStarViews_;
    LevelSuccessSingleStarAnimation StarAnimation_;
    Platform::Ref<Platform::UI::CanvasGroup> StarsPanel_;
    float StarPanelFadeInDelay_ = 1.0f;
    TweenSettings StarsPanelFadeInTweenSettings_ = TweenSettings::Default();
    Platform::Ref<Platform::Transform> StarsPanelTransform_;
    Platform::Vector3 StarsPanelBounceStartScale_{1, 1, 1};
    Platform::Vector3 StarsPanelBounceEndScale_{0.95f, 0.95f, 0.95f};
    TweenSettings StarsPanelBounceTweenSettings_ = TweenSettings::Default();

private:
    Platform::Task<> ShowRoutine(int count);
    // The panel's bounce, once per landed star.
    void PanelAnimation();
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::LevelSuccess
