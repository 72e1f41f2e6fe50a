#pragma once
// Starting a combined wait from a handle.

#include "kivo/systems/tweensystem/helpers/TweensAwaiter.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"

namespace Kivo::Systems::TweenSystem::Helpers {

class TweensAwaiterExtension {
public:
    // A new awaiter with the handle added.
    static TweensAwaiter AwaitParallel(const Main::TweenHandle& handle) {
        TweensAwaiter awaiter;
        awaiter.Add(handle);
        return awaiter;
    }
};

}  // namespace Kivo::Systems::TweenSystem::Helpers
