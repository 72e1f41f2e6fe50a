/*
 * Builds a SqueezeYTween as a local and hands it to TweenAdmin, returning the handle. The tween's
 * start time is taken in its constructor, just before AddTween, and the caller's source location
 * is passed through.
 */
#include "kivo/systems/tweensystem/tweens/SqueezeYTweenExtensions.h"

#include <utility>

#include "kivo/systems/tweensystem/main/TweenAdmin.h"

namespace Kivo::Systems::TweenSystem::Tweens {

Main::TweenHandle SqueezeYTweenExtensions::TweenSqueezeY(SqueezeYTween::TransformRef transform, float squeezeAmount,
                                                         float itemSizeY, const TweenSettings& settings,
                                                         std::source_location caller) {
    SqueezeYTween tween(std::move(transform), squeezeAmount, itemSizeY, settings, caller);
    return Main::TweenAdmin::AddTween(tween);
}

}  // namespace Kivo::Systems::TweenSystem::Tweens
