#pragma once
// Starting built tween values and chaining on their handles.

#include <functional>
#include <utility>

#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"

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
};

}  // namespace Kivo::Systems::TweenSystem
