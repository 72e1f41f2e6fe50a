#pragma once
// A fade of a UI graphic's colour alpha. The colour is read at every update and written back with
// only its alpha replaced, so changes to red, green and blue made meanwhile stay.

#include <source_location>

#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/tweens/AlphaFadeTween.h"
#include "platform/ui/Graphic.h"

namespace Kivo::Systems::TweenSystem::Tweens {

class GraphicAlphaTween final : public AlphaFadeTween<Platform::UI::Graphic> {
public:
    // An empty tween (the pool's zero value).
    GraphicAlphaTween() = default;
    // Without a start alpha the fade starts from the colour's alpha now. An unset graphic throws
    // NullReferenceException, a destroyed one MissingReferenceException.
    GraphicAlphaTween(const Platform::Ref<Platform::UI::Graphic>& graphic, float startAlpha, float endAlpha,
                      const TweenSettings& tweenSettings,
                      std::source_location caller = std::source_location::current());
    GraphicAlphaTween(const Platform::Ref<Platform::UI::Graphic>& graphic, float endAlpha,
                      const TweenSettings& tweenSettings,
                      std::source_location caller = std::source_location::current());
    GraphicAlphaTween(const Options& tweenOptions, float startAlpha, float endAlpha,
                      std::source_location caller = std::source_location::current());

    // Rebinds to the graphic on the object or below it; without one the target stays and an
    // error is logged.
    void SetTarget(Platform::Object* target) override;

private:
    void WriteAlpha(Platform::UI::Graphic& graphic, float alpha) const override;
};

}  // namespace Kivo::Systems::TweenSystem::Tweens
