#pragma once
// The builder that makes a squeeze and starts it at once.

#include <source_location>

#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/SqueezeYTween.h"

namespace Kivo::Systems::TweenSystem::Tweens {

class SqueezeYTweenExtensions {
public:
    static Main::TweenHandle TweenSqueezeY(SqueezeYTween::TransformRef transform, float squeezeAmount, float itemSizeY,
                                           const TweenSettings& settings,
                                           std::source_location caller = std::source_location::current());
};

}  // namespace Kivo::Systems::TweenSystem::Tweens
