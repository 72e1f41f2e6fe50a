#pragma once
// What a concrete tween animates and on what schedule: target, ease, duration and delay. Copied
// with the tween that holds it; a tween that needs another target or delay replaces the whole
// value with CloneWith.

#include <utility>

#include "kivo/core/types/AnimationCurveWrapper.h"
#include "kivo/core/types/optional/ReadOnlyOptional.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"

namespace Kivo::Systems::TweenSystem::Main {

template <typename T>
struct TweenOptions {
    TweenOptions() = default;
    TweenOptions(T target, float duration, Core::Types::AnimationCurveWrapper ease, float delay = 0)
        : Target(std::move(target)), Ease(std::move(ease)), Duration(duration), Delay(delay) {}
    TweenOptions(T target, const TweenSettings& settings)
        : TweenOptions(std::move(target), settings.Duration(), settings.Ease(), settings.Delay()) {}

    // A copy in which each given value replaces the stored one; the ease is always kept.
    TweenOptions CloneWith(const Core::Types::Optional::ReadOnlyOptional<T>& newTarget = {},
                           const Core::Types::Optional::ReadOnlyOptional<float>& newDuration = {},
                           const Core::Types::Optional::ReadOnlyOptional<float>& newDelay = {}) const {
        return TweenOptions(newTarget.HasValue() ? newTarget.Value() : Target, newDuration.Or(Duration), Ease,
                            newDelay.Or(Delay));
    }

    T Target{};
    Core::Types::AnimationCurveWrapper Ease;
    float Duration = 0;
    float Delay = 0;
};

}  // namespace Kivo::Systems::TweenSystem::Main
