#pragma once
// A tween handle as an action of the engine's event queue.

#include "kivo/systems/tweensystem/eventqueue/EventQueueTween.h"

namespace Kivo::Systems::TweenSystem::EventQueue {

class EventQueueTweenExtensions {
public:
    static EventQueueTween ToEventQueueAction(const Main::TweenHandle& handle) { return EventQueueTween(handle); }
};

}  // namespace Kivo::Systems::TweenSystem::EventQueue
