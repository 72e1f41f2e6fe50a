#pragma once
// Starting built tween values and chaining on their handles.

#include <functional>
#include <memory>
#include <source_location>
#include <utility>

#include "kivo/systems/tweensystem/main/ITween.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/Tween01Value.h"

namespace Kivo::Systems::TweenSystem {

class TweenExtensions {
public:
    // Runs the caller's value: the scheduler stores a copy and initialises this value, so a tween
    // with delay 0 shows its start state before Run returns.
    template <typename T>
    static Main::TweenHandle Run(T& tween) {
        return Main::TweenAdmin::AddTween(tween);
    }
    // The same on a copy; the caller's value is left as it is.
    template <typename T>
    static Main::TweenHandle RunCopied(T tween) {
        return Main::TweenAdmin::AddTween(tween);
    }
    static Main::TweenHandle OnComplete(const Main::TweenHandle& handle, std::function<void()> callback) {
        return handle.AddOnComplete(std::move(callback));
    }

    // Runs a tween known only as ITween. The kinds the engine knows (canvas-group fade, position,
    // rotation, scale, 0-1, multi-property, reactive) run as a copy in their own pool, so later
    // changes to this object do not reach them; any other kind runs this very object in the
    // shared ITween pool. No tween: an error line and the default handle.
    static Main::TweenHandle RunTyped(const std::shared_ptr<ITween>& tween,
                                      std::source_location caller = std::source_location::current());

    // As RunTyped, but the only kind run as a copy in its own pool is the value tween of state T.
    template <typename T>
    static Main::TweenHandle RunTypedGeneric(const std::shared_ptr<ITween>& tween,
                                             std::source_location caller = std::source_location::current()) {
        if (!tween) return NoTweenGiven("RunTypedGeneric", caller);
        if (auto* valueTween = dynamic_cast<Tweens::Tween01Value<T>*>(tween.get()))
            return RunCopied(*valueTween);
        return Main::TweenAdmin::AddTween(tween);
    }

private:
    static Main::TweenHandle NoTweenGiven(const char* operation, const std::source_location& caller);
};

}  // namespace Kivo::Systems::TweenSystem
