#pragma once
// A fade of a canvas group's alpha, and with it the opacity of its whole UI subtree.

#include <source_location>

#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/tweens/AlphaFadeTween.h"
#include "platform/ui/CanvasGroup.h"

namespace Kivo::Systems::TweenSystem::Tweens {

class CanvasGroupAlphaTween final : public AlphaFadeTween<Platform::UI::CanvasGroup> {
public:
    // An empty tween (the pool's zero value).
    CanvasGroupAlphaTween() = default;
    // Without a start alpha the fade starts from the group's alpha now. An unset group throws
    // NullReferenceException, a destroyed one MissingReferenceException.
    CanvasGroupAlphaTween(const Platform::Ref<Platform::UI::CanvasGroup>& canvasGroup, float endAlpha,
                          const TweenSettings& tweenSettings,
                          std::source_location caller = std::source_location::current());
    CanvasGroupAlphaTween(const Platform::Ref<Platform::UI::CanvasGroup>& canvasGroup, float startAlpha,
                          float endAlpha, const TweenSettings& tweenSettings,
                          std::source_location caller = std::source_location::current());
    CanvasGroupAlphaTween(const Options& tweenOptions, float endAlpha,
                          std::source_location caller = std::source_location::current());
    CanvasGroupAlphaTween(const Options& tweenOptions, float startAlpha, float endAlpha,
                          std::source_location caller = std::source_location::current());

    // Rebinds to the group on the object or below it; without one the target stays and an error
    // is logged.
    void SetTarget(Platform::Object* target) override;

private:
    void WriteAlpha(Platform::UI::CanvasGroup& canvasGroup, float alpha) const override;
};

}  // namespace Kivo::Systems::TweenSystem::Tweens
