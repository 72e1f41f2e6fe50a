#pragma once
// Builders that fade a UI graphic and start the fade at once.

#include <source_location>

#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/object/Ref.h"
#include "platform/ui/Graphic.h"

namespace Kivo::Systems::TweenSystem::Tweens {

class UIGraphicAlphaTweenEditorExtensions {
public:
    static Main::TweenHandle AlphaTween(const Platform::Ref<Platform::UI::Graphic>& graphic, float startAlpha,
                                        float endAlpha, const TweenSettings& tweenSettings,
                                        std::source_location caller = std::source_location::current());
    // From the colour's current alpha.
    static Main::TweenHandle AlphaTween(const Platform::Ref<Platform::UI::Graphic>& graphic, float endAlpha,
                                        const TweenSettings& tweenSettings,
                                        std::source_location caller = std::source_location::current());
};

}  // namespace Kivo::Systems::TweenSystem::Tweens
