#pragma once
// Cross-fades a UI image to a new sprite. The first cross-fade of an image gives it a child image
// "CrossFadeChild" stretched over it (drawn over it, as its child); from then on the two take
// turns: the one shown fades out while the other takes the new sprite and fades in. The pair is
// kept for the process under the image's instance id; a pair whose images are gone is made anew.

#include <unordered_map>

#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/helpers/TweensAwaiter.h"
#include "kivo/systems/tweensystem/tweens/custom/CrossFadeData.h"
#include "platform/object/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace Kivo::Systems::TweenSystem::Tweens::Custom {

class CrossFadeImage {
public:
    // Starts both fades (each from its image's current alpha, to 0 and to 1) and returns the
    // combined wait over them, already closed. An unset image throws NullReferenceException, a
    // destroyed one MissingReferenceException.
    static Helpers::TweensAwaiter CreateAndRun(const Platform::Ref<Platform::UI::Image>& image,
                                               const Platform::Sprite* toSprite, const TweenSettings& tweenSettings);

    // By the instance id of the image first asked for; entries are never removed.
    static std::unordered_map<int, CrossFadeData>& CrossFadeDatas();

private:
    static Platform::UI::Image* MakeChild(const Platform::UI::Image& source);
};

}  // namespace Kivo::Systems::TweenSystem::Tweens::Custom
