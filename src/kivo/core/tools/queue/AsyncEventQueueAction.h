#pragma once
// An action that runs an asynchronous task. Running it starts the task from its factory without
// waiting; when the task ends the action is complete for good and raises OnComplete (true when the
// task succeeded, false when it was cancelled or failed) and then OnComplete_Empty. A failure other
// than cancellation is also written to the engine console as an exception.
//
// Own it through a shared_ptr (std::make_shared): while its task runs, the task keeps it alive.
// Running one that is not owned that way throws std::bad_weak_ptr.
//
// co_await on it waits for completion and yields the completed flag (so, true).

#include <coroutine>
#include <functional>
#include <memory>

#include "kivo/core/tools/queue/IEventQueueAction.h"
#include "platform/object/Event.h"
#include "platform/task/Task.h"

namespace Kivo::Core::Tools::Queue {

class AsyncEventQueueAction final : public IEventQueueAction,
                                    public std::enable_shared_from_this<AsyncEventQueueAction> {
public:
    using TaskFactory = std::function<Platform::Task<>()>;

    explicit AsyncEventQueueAction(TaskFactory taskFactory);
    AsyncEventQueueAction(const AsyncEventQueueAction&) = delete;
    AsyncEventQueueAction& operator=(const AsyncEventQueueAction&) = delete;

    Platform::Event<bool> OnComplete;
    Platform::Event<> OnComplete_Empty;

    bool IsCompleted() const { return _isCompleted; }

    void EventQueue_Run() override;
    IEventQueueAction& EventQueue_AddOnComplete(std::function<void(bool)> callback) override;

    // Late subscribers of a complete action are called at once, with true even when the task
    // was cancelled or failed.
    AsyncEventQueueAction& AddOnComplete(std::function<void(bool)> callback);
    AsyncEventQueueAction& AddOnComplete(std::function<void()> callback);

    class Awaiter {
    public:
        explicit Awaiter(AsyncEventQueueAction& action);
        bool await_ready() const noexcept { return _action.IsCompleted(); }
        template <typename Promise>
        bool await_suspend(std::coroutine_handle<Promise> waiting) {
            return _completion.await_suspend(waiting);
        }
        bool await_resume() const noexcept { return _action.IsCompleted(); }

    private:
        AsyncEventQueueAction& _action;
        // Completed from OnComplete_Empty; if the action dies unfinished, the task ends abandoned
        // and takes the waiting coroutine with it instead of leaving a dangling resume.
        Platform::Task<>::Awaiter _completion;
    };
    Awaiter operator co_await() { return Awaiter(*this); }

private:
    static Platform::Task<> RunTask(std::shared_ptr<AsyncEventQueueAction> self);
    void Finish(bool succeeded);

    TaskFactory _taskFactory;
    bool _isCompleted = false;
};

}  // namespace Kivo::Core::Tools::Queue
