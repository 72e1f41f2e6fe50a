#pragma once
// One pass of a component's tween loop: the described tween built for the component's object,
// run, and bound to the component's destruction token, then awaited.

#include <source_location>

#include "kivo/systems/tweensystem/helpers/TweenDescription.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/scene/Component.h"
#include "platform/task/Task.h"

namespace Kivo::Systems::TweenSystem::Components {

class TweenLoopRun {
public:
    // The running tween's handle; the default handle when the description made no tween.
    static Main::TweenHandle Start(const Helpers::TweenDescription& description, Platform::Component& owner,
                                   const std::source_location& member);
    // True when the tween completed, so the loop may go on; false when it was cancelled, or was
    // not running at all (a loop that went on then would spin within the frame).
    static Platform::Task<bool> Await(Main::TweenHandle handle);
};

}  // namespace Kivo::Systems::TweenSystem::Components
