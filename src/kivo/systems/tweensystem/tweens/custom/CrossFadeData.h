#pragma once
// The two images of one cross-fade: the image first asked for and the child made for it, and
// which of them shows after the last cross-fade.

#include "platform/object/Ref.h"
#include "platform/ui/Image.h"

namespace Kivo::Systems::TweenSystem::Tweens::Custom {

struct CrossFadeData {
    // Both images still exist.
    bool Exists() const { return Image1.IsAlive() && Image2.IsAlive(); }

    Platform::Ref<Platform::UI::Image> Image1;
    Platform::Ref<Platform::UI::Image> Image2;
    // Image1 is the one shown after the last cross-fade.
    bool IsFirstImageActive = false;
};

}  // namespace Kivo::Systems::TweenSystem::Tweens::Custom
