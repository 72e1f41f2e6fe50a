/*
 * Produces settings values by copying and adjusting, never by changing the object a method is
 * called on. The presets start from the default and switch on what they need, and the With methods
 * can be chained because each returns a new value. Copies share their immutable curves.
 */
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenSettings.h"

#include <memory>
#include <utility>

namespace Kivo::Systems::TweenSystem::Tweens::Custom {

MultiPropertyTweenSettings MultiPropertyTweenSettings::Default() {
    MultiPropertyTweenSettings settings;
    settings.TweenSettings = ::Kivo::Systems::TweenSystem::TweenSettings::Default();
    settings.PositionIsRelative = true;
    settings.ScaleIsRelative = true;
    return settings;
}

MultiPropertyTweenSettings MultiPropertyTweenSettings::UniformScaleAlong(float duration,
                                                                   std::vector<Platform::Keyframe> keys) {
    MultiPropertyTweenSettings settings = Default().WithDuration(duration);
    // The default makes scale relative, so this must be cleared for the keys to count as absolute:
    // a last key of 1 then ends at scale 1 even if the build happened at 1.1.
    settings.ScaleIsRelative = false;
    settings.UniformScale = true;
    settings.UniformScaleCurve = std::make_shared<const Platform::AnimationCurve>(std::move(keys));
    return settings;
}

MultiPropertyTweenSettings MultiPropertyTweenSettings::WithDuration(float duration) const {
    MultiPropertyTweenSettings copy = *this;
    copy.TweenSettings = TweenSettings.WithDuration(duration);
    return copy;
}

MultiPropertyTweenSettings MultiPropertyTweenSettings::WithDelay(float delay) const {
    MultiPropertyTweenSettings copy = *this;
    copy.TweenSettings = TweenSettings.WithDelay(delay);
    return copy;
}

}  // namespace Kivo::Systems::TweenSystem::Tweens::Custom
