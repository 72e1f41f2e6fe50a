/*
 * Offers fades from the current alpha, timed by TweenSettings or by separate values, and a fade
 * from a given alpha, timed by TweenSettings only.
 */
#pragma once
// Builders that fade a canvas group and start the fade at once.

#include <source_location>

#include "kivo/core/types/AnimationCurveWrapper.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/object/Ref.h"
#include "platform/ui/CanvasGroup.h"

namespace Kivo::Systems::TweenSystem::Tweens {

class CanvasGroupAlphaTweenEditorExtensions {
public:
    // From the group's current alpha.
    static Main::TweenHandle AlphaTween(const Platform::Ref<Platform::UI::CanvasGroup>& canvasGroup, float endAlpha,
                                        const TweenSettings& tweenSettings,
                                        std::source_location caller = std::source_location::current());
    // Here the second number is the duration: (group, 0.2f, 1.0f, ease) fades from the current
    // alpha to 0.2 with duration 1.
    static Main::TweenHandle AlphaTween(const Platform::Ref<Platform::UI::CanvasGroup>& canvasGroup, float endAlpha,
                                        float duration, Core::Types::AnimationCurveWrapper ease, float delay = 0,
                                        std::source_location caller = std::source_location::current());
    // Here the two numbers are start and end: (group, 0.2f, 1.0f, settings) fades from 0.2 to 1.
    // The type of the argument after them picks the overload.
    static Main::TweenHandle AlphaTween(const Platform::Ref<Platform::UI::CanvasGroup>& canvasGroup, float startAlpha,
                                        float endAlpha, const TweenSettings& tweenSettings,
                                        std::source_location caller = std::source_location::current());
};

}  // namespace Kivo::Systems::TweenSystem::Tweens
