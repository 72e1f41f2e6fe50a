/*
 * Offers two static ways to get the same tween from a transform, a canvas group and settings. One
 * hands back a handle to a tween that is already running, the other the tween object itself, which
 * the caller still has to start. The default location argument is evaluated where the call is
 * written, so it names the requesting code unless one is passed.
 */
#pragma once
// Builders of the multi-property tween.

#include <source_location>

#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTween.h"

namespace Kivo::Systems::TweenSystem::Tweens::Custom {

class MultiPropertyTweenExtensions {
public:
    // Builds the tween and starts it at once.
    static Main::TweenHandle TweenMulti(const Platform::Ref<Platform::Transform>& transform,
                                        const Platform::Ref<Platform::UI::CanvasGroup>& canvasGroup,
                                        const MultiPropertyTweenSettings& settings,
                                        std::source_location caller = std::source_location::current());
    // Builds the tween only.
    static MultiPropertyTween TweenMulti_NoRun(const Platform::Ref<Platform::Transform>& transform,
                                               const Platform::Ref<Platform::UI::CanvasGroup>& canvasGroup,
                                               const MultiPropertyTweenSettings& settings,
                                               std::source_location caller = std::source_location::current());
};

}  // namespace Kivo::Systems::TweenSystem::Tweens::Custom
