#pragma once
// Anything an EventQueue can run: it is started once and reports, once, that it has finished.

#include <functional>

namespace Kivo::Core::Tools::Queue {

class IEventQueueAction {
public:
    virtual ~IEventQueueAction() = default;

    virtual void EventQueue_Run() = 0;
    // The callback is called once when the action has finished: true when it completed, false
    // when it was cancelled or failed. Called at once when the action has already finished.
    virtual IEventQueueAction& EventQueue_AddOnComplete(std::function<void(bool)> callback) = 0;
};

}  // namespace Kivo::Core::Tools::Queue
