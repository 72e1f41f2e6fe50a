/*
 * Turns the end of one asynchronous task into a completion flag and two events. EventQueue_Run
 * starts a coroutine that awaits the factory's task and ends in Finish, which sets the flag and
 * then raises the events. The AddOnComplete overloads and the awaiter check that flag first, so a
 * subscriber is either stored in an event or served at once.
 */
#include "kivo/core/tools/queue/AsyncEventQueueAction.h"

#include <exception>
#include <utility>

#include "platform/object/Exceptions.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/TaskCompletionSource.h"

namespace Kivo::Core::Tools::Queue {

namespace {

Platform::Task<> CompletionOf(AsyncEventQueueAction& action) {
    if (action.IsCompleted()) return Platform::Task<>::CompletedTask();
    Platform::TaskCompletionSource<> completion;
    // The lambda's copy of the completion source links the event to the task returned below.
    action.OnComplete_Empty.Add([completion]() mutable { completion.TrySetResult(); });
    return completion.Task();
}

}  // namespace

AsyncEventQueueAction::AsyncEventQueueAction(TaskFactory taskFactory) : _taskFactory(std::move(taskFactory)) {}

void AsyncEventQueueAction::EventQueue_Run() { RunTask(shared_from_this()).Forget(); }

IEventQueueAction& AsyncEventQueueAction::EventQueue_AddOnComplete(std::function<void(bool)> callback) {
    return AddOnComplete(std::move(callback));
}

AsyncEventQueueAction& AsyncEventQueueAction::AddOnComplete(std::function<void(bool)> callback) {
    if (_isCompleted) callback(true);
    else OnComplete.Add(std::move(callback));
    return *this;
}

AsyncEventQueueAction& AsyncEventQueueAction::AddOnComplete(std::function<void()> callback) {
    if (_isCompleted) callback();
    else OnComplete_Empty.Add(std::move(callback));
    return *this;
}

AsyncEventQueueAction::Awaiter::Awaiter(AsyncEventQueueAction& action)
    : _action(action), _completion(CompletionOf(action).operator co_await()) {}

// Nobody awaits this routine: a failure rethrown at its end is logged by Forget.
Platform::Task<> AsyncEventQueueAction::RunTask(std::shared_ptr<AsyncEventQueueAction> self) {
    // Kept until after Finish, so subscribers hear of the failure before it is rethrown.
    std::exception_ptr failure;
    bool succeeded = false;
    try {
        // Thrown inside the try, so an empty factory ends like a failed task and subscribers still
        // receive false.
        if (!self->_taskFactory) throw Platform::NullReferenceException("The task factory is null.");
        co_await self->_taskFactory();
        succeeded = true;
    } catch (const Platform::OperationCanceledException&) {
    } catch (...) {
        failure = std::current_exception();
    }
    self->Finish(succeeded);
    if (failure) std::rethrow_exception(failure);
}

void AsyncEventQueueAction::Finish(bool succeeded) {
    // Set before the events are raised, so a callback that subscribes again from inside one is
    // called at once.
    _isCompleted = true;
    OnComplete.Invoke(succeeded);
    OnComplete_Empty.Invoke();
}

}  // namespace Kivo::Core::Tools::Queue
