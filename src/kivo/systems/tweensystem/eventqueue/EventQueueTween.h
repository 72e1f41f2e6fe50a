#pragma once
// A running tween as an action of the engine's event queue, so that queued work waits for it. The
// tween already runs: starting the action does nothing. It reports true when the tween completes
// and false when it is cancelled, or at once with false when it no longer runs.

#include <functional>

#include "kivo/core/tools/queue/IEventQueueAction.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"

namespace Kivo::Systems::TweenSystem::EventQueue {

class EventQueueTween final : public Core::Tools::Queue::IEventQueueAction {
public:
    explicit EventQueueTween(const Main::TweenHandle& tweenHandle) : _tweenHandle(tweenHandle) {}

    void EventQueue_Run() override {}
    // Returns this adapter.
    IEventQueueAction& EventQueue_AddOnComplete(std::function<void(bool)> callback) override;

private:
    Main::TweenHandle _tweenHandle;
};

}  // namespace Kivo::Systems::TweenSystem::EventQueue
