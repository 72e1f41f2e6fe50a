/*
 * Builds a canvas group fade on the stack and passes it to TweenAdmin, whose handle is returned to
 * the caller. The overload with separate timing values packs them into TweenSettings and goes
 * through the settings overload, so both read the start alpha in the same place. The caller's
 * location is passed along at each step; left out, the default would record a place in this code
 * instead.
 */
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTweenEditorExtensions.h"

#include <utility>

#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTween.h"

namespace Kivo::Systems::TweenSystem::Tweens {

using Platform::UI::CanvasGroup;

Main::TweenHandle CanvasGroupAlphaTweenEditorExtensions::AlphaTween(const Platform::Ref<CanvasGroup>& canvasGroup,
                                                                    float endAlpha, const TweenSettings& tweenSettings,
                                                                    std::source_location caller) {
    // The start alpha is fixed here, not when the delay ends: a group at 0.3 now that is set to
    // 0.8 during the delay still fades from 0.3.
    CanvasGroupAlphaTween tween(canvasGroup, endAlpha, tweenSettings, caller);
    return Main::TweenAdmin::AddTween(tween);
}

Main::TweenHandle CanvasGroupAlphaTweenEditorExtensions::AlphaTween(const Platform::Ref<CanvasGroup>& canvasGroup,
                                                                    float endAlpha, float duration,
                                                                    Core::Types::AnimationCurveWrapper ease,
                                                                    float delay, std::source_location caller) {
    return AlphaTween(canvasGroup, endAlpha, TweenSettings(duration, std::move(ease), delay), caller);
}

Main::TweenHandle CanvasGroupAlphaTweenEditorExtensions::AlphaTween(const Platform::Ref<CanvasGroup>& canvasGroup,
                                                                    float startAlpha, float endAlpha,
                                                                    const TweenSettings& tweenSettings,
                                                                    std::source_location caller) {
    CanvasGroupAlphaTween tween(canvasGroup, startAlpha, endAlpha, tweenSettings, caller);
    return Main::TweenAdmin::AddTween(tween);
}

}  // namespace Kivo::Systems::TweenSystem::Tweens
