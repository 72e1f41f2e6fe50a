#pragma once
// Fades that also switch their object on or off: showing switches the object on at once and
// fades it in to the enabled alpha; hiding fades it out to 0 and switches it off when the fade
// completes (a cancelled fade leaves it on at the alpha reached).

#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/object/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace Kivo::Systems::TweenSystem::Tweens::Custom {

class EnableDisableAlphaTween {
public:
    // Both fade from the current alpha. An unset component throws NullReferenceException, a
    // destroyed one MissingReferenceException.
    static Main::TweenHandle Create(const Platform::Ref<Platform::UI::Image>& image, bool enable, float enabledAlpha,
                                    const TweenSettings& settings);
    static Main::TweenHandle Create(const Platform::Ref<Platform::UI::CanvasGroup>& canvasGroup, bool enable,
                                    float enabledAlpha, const TweenSettings& settings);
};

}  // namespace Kivo::Systems::TweenSystem::Tweens::Custom
