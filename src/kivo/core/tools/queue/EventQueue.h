#pragma once
// Runs a series of actions, each either beside others (Parallel) or alone (Sequential). When an
// action is added, and whenever a running one finishes, the queue decides which waiting actions
// may start:
//   - an added action starts at once when nothing runs, or when it and everything running are
//     Parallel; otherwise it waits, in the order added;
//   - when an action finishes, the waiting actions are visited in order: with nothing running the
//     first one starts whatever its kind; Parallel ones start while nothing Sequential runs or
//     starts; the first one that may not start ends the visit, so nothing overtakes it.
// Whether an action completed or was cancelled does not matter: finished is finished. An action
// that throws when started is logged and counts as finished, so the queue goes on.
//
// A value holding shared state: copies are the same queue, and a queue keeps working after the
// value that made it is gone. A waiting action is held by the queue; a running one is held by
// whatever will report its completion (its task, for an asynchronous action).
//
// Main thread only. Re-entrant: a synchronous action finishes inside the call that starts it, and
// an action added from inside a running one is judged against what runs at that moment.

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "kivo/core/logging/IDebugDescription.h"
#include "kivo/core/tools/queue/AsyncEventQueueAction.h"
#include "kivo/core/tools/queue/IEventQueueAction.h"
#include "platform/task/Task.h"

namespace Kivo::Core::Tools::Queue {

class EventQueue {
public:
    enum class ExecutionType { Parallel = 0, Sequential = 1 };

    // One queued action.
    class Execution : public Logging::IDebugDescription, public std::enable_shared_from_this<Execution> {
    public:
        explicit Execution(ExecutionType type) : _type(type) {}

        ExecutionType Type() const { return _type; }
        // "Parallel" or "Sequential".
        std::string GetDebugDescription() const override;
        virtual void Run() = 0;
        // The callback receives this execution when its action has finished.
        virtual void AddOnComplete(std::function<void(Execution&)> callback) = 0;
        // Whether the action has finished by the time Run returns.
        virtual bool FinishesOnRun() const = 0;

    private:
        ExecutionType _type;
    };

    // A plain callback: it has finished as soon as it returns.
    class SyncEventQueueAction final : public IEventQueueAction {
    public:
        SyncEventQueueAction() = default;
        explicit SyncEventQueueAction(std::function<void()> syncAction) : SyncAction(std::move(syncAction)) {}

        // Throws NullReferenceException when SyncAction is empty.
        void EventQueue_Run() override;
        // Calls the callback with true at once.
        IEventQueueAction& EventQueue_AddOnComplete(std::function<void(bool)> callback) override;

        std::function<void()> SyncAction;
    };

    EventQueue();

    // A plain callback.
    template <std::invocable F>
        requires std::is_void_v<std::invoke_result_t<F&>>
    void Add(F&& action, ExecutionType executionType) {
        Add(SyncEventQueueAction(std::function<void()>(std::forward<F>(action))), executionType);
    }

    // A task factory; the returned action can be awaited or subscribed to.
    template <std::invocable F>
        requires std::same_as<std::invoke_result_t<F&>, Platform::Task<>>
    std::shared_ptr<AsyncEventQueueAction> Add(F&& taskFactory, ExecutionType executionType) {
        return Add(std::make_shared<AsyncEventQueueAction>(AsyncEventQueueAction::TaskFactory(std::forward<F>(taskFactory))),
                   executionType);
    }

    // Any action held by shared_ptr; a null one is skipped with a warning and yields nullptr.
    template <std::derived_from<IEventQueueAction> T>
    std::shared_ptr<T> Add(std::shared_ptr<T> action, ExecutionType executionType) {
        if (!action) {
            WarnNullAction();
            return nullptr;
        }
        AddAction(action, executionType, std::is_same_v<T, SyncEventQueueAction>);
        return action;
    }

    // Any action held by value; the queue runs its own copy and this returns another.
    template <std::derived_from<IEventQueueAction> T>
        requires std::copy_constructible<T>
    T Add(const T& action, ExecutionType executionType) {
        AddAction(std::make_shared<T>(action), executionType, std::is_same_v<T, SyncEventQueueAction>);
        return action;
    }

    // An information line of the queue's domain, unless verbose.
    static void Log(std::string_view message, bool verbose);

private:
    class State;

    static void WarnNullAction();
    void AddAction(std::shared_ptr<IEventQueueAction> action, ExecutionType executionType, bool finishesOnRun);

    std::shared_ptr<State> _state;
};

}  // namespace Kivo::Core::Tools::Queue
