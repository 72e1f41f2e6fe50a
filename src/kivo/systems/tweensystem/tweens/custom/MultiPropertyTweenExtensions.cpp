#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenExtensions.h"

#include "kivo/systems/tweensystem/main/TweenAdmin.h"

namespace Kivo::Systems::TweenSystem::Tweens::Custom {

Main::TweenHandle MultiPropertyTweenExtensions::TweenMulti(const Platform::Ref<Platform::Transform>& transform,
                                                           const Platform::Ref<Platform::UI::CanvasGroup>& canvasGroup,
                                                           const MultiPropertyTweenSettings& settings,
                                                           std::source_location caller) {
    MultiPropertyTween tween(transform, canvasGroup, settings, caller);
    return Main::TweenAdmin::AddTween(tween);
}

MultiPropertyTween MultiPropertyTweenExtensions::TweenMulti_NoRun(
    const Platform::Ref<Platform::Transform>& transform, const Platform::Ref<Platform::UI::CanvasGroup>& canvasGroup,
    const MultiPropertyTweenSettings& settings, std::source_location caller) {
    return MultiPropertyTween(transform, canvasGroup, settings, caller);
}

}  // namespace Kivo::Systems::TweenSystem::Tweens::Custom
