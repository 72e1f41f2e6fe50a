#pragma once
// Builds a value tween and starts it, or only builds it. The state type is taken from the state
// alone, so the callbacks may be lambdas.

#include <source_location>
#include <type_traits>
#include <utility>

#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/Tween01Value.h"

namespace Kivo::Systems::TweenSystem::Tweens {

class Tween01ValueExtensions {
public:
    // Starts at once; with delay 0 the callback runs once before this returns.
    template <typename T>
    static Main::TweenHandle Tween01Value(
        T value, const TweenSettings& settings,
        std::type_identity_t<typename Tweens::Tween01Value<T>::UpdateAction> updateAction,
        std::type_identity_t<typename Tweens::Tween01Value<T>::InitializeStateAction> initializeStateAction = {},
        std::source_location caller = std::source_location::current()) {
        Tweens::Tween01Value<T> tween(std::move(value), settings, std::move(updateAction),
                                      std::move(initializeStateAction), caller);
        return Main::TweenAdmin::AddTween(tween);
    }

    // Built, not started: run it later or put it into a group.
    template <typename T>
    static Tweens::Tween01Value<T> Tween01Value_NoRun(
        T value, const TweenSettings& settings,
        std::type_identity_t<typename Tweens::Tween01Value<T>::UpdateAction> updateAction,
        std::type_identity_t<typename Tweens::Tween01Value<T>::InitializeStateAction> initializeStateAction = {},
        std::source_location caller = std::source_location::current()) {
        return Tweens::Tween01Value<T>(std::move(value), settings, std::move(updateAction),
                                       std::move(initializeStateAction), caller);
    }
};

}  // namespace Kivo::Systems::TweenSystem::Tweens
