#pragma once
// Tasks: C++20 coroutines that return Task<T> (Task<> for no result).
//
// - A task starts at once (eager) and runs on the calling thread up to its first wait that
//   really suspends. Awaiting a finished task does not suspend.
// - The outcome (value, or exception) is stored. A task whose body ends with an
//   OperationCanceledException is cancelled, any other exception faults it. Awaiting, or
//   GetResult(), rethrows the stored exception. IsCompleted() is true in all three end states.
// - Copies share one state; any number of coroutines may await it. When the task finishes they
//   resume inline, on the thread that finishes it, in the order they started waiting.
// - Forget() drops the task: a failure that escapes it is logged through Debug::LogException when
//   it happens (a cancellation is not logged).
// - A task's coroutine frame frees itself when the task finishes. A frame suspended on a frame
//   phase when the engine shuts down is destroyed with the engine's queue; a frame waiting for a
//   task whose producer is gone is destroyed too, and that task ends cancelled (TaskState.h).
// - A default-made task is empty: using it throws NullReferenceException.
//
// When each awaitable resumes within the frame (details in each header). Frame N is the frame
// whose phases are running when the wait starts, or the last frame run when it starts between
// frames. "The next run of a phase" is this frame's run if that phase's continuations have not
// run yet this frame, else the next frame's.
//
//   co_await task                 no suspension when finished; else inline when it finishes
//   NextFrame()                   Update of frame N+1 (never frame N)
//   Yield(phase)                  the next run of `phase`
//   WaitForEndOfFrame()           the next run of EndOfFrame
//   Delay(s, type, phase)         the first run of `phase` after the start at which at least s
//                                 seconds of that time have passed since frame N's time
//                                 (1 s at 60 fps from frame N: frame N+60; 0 s: the next run)
//   WaitUntil/WaitWhile(p, phase) at once when p already holds, else the first run of `phase`
//                                 at which it holds
//   WhenAll/WhenAny(tasks)        inline, when the last (all) or first (any) task finishes
//   SwitchToThreadPool()          on a ThreadPool::Shared() worker, as soon as one is free
//   SwitchToMainThread(phase)     no suspension on the main thread; else the next run of `phase`
//
// Cancellation: every wait above but awaiting a task and WhenAll/WhenAny takes an optional
// CancellationToken. A token already cancelled when the wait starts throws
// OperationCanceledException at once, without suspending. A token cancelled later is seen at the
// wait's next check, never on the cancelling thread: frame-phase waits check at each run of their
// phase from their earliest frame on (NextFrame: frame N+1's Update), and the coroutine resumes
// there, on the main thread, with the exception; SwitchToThreadPool checks when it resumes on the
// worker. Frame-phase waits (all but the two thread switches) must start on the main thread;
// elsewhere they throw InvalidOperationException.

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/object/Exceptions.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/TaskState.h"

namespace Platform {

template <typename T = void>
class Task;

namespace Detail {

// What the helpers of this module (completion sources, WhenAll, WhenAny) need of a task.
struct TaskAccess {
    template <typename T>
    static Task<T> Make(std::shared_ptr<TaskState<T>> state) {
        return Task<T>(std::move(state));
    }
    // An empty task gives an empty pointer.
    template <typename T>
    static std::vector<std::shared_ptr<TaskStateBase>> States(const std::vector<Task<T>>& tasks) {
        std::vector<std::shared_ptr<TaskStateBase>> states;
        states.reserve(tasks.size());
        for (const Task<T>& task : tasks) states.push_back(task._state);
        return states;
    }
    template <typename... T>
    static std::vector<std::shared_ptr<TaskStateBase>> States(const Task<T>&... tasks) {
        return {tasks._state...};
    }
};

template <typename T>
class TaskPromiseBase {
public:
    static constexpr bool selfOwned = true;

    TaskPromiseBase() = default;
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    // Destroyed before finishing: the frame was destroyed while suspended.
    ~TaskPromiseBase() {
        if (!_finished) _state->Abandon();
    }

    Task<T> get_return_object() { return TaskAccess::Make<T>(_state); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    // The body's locals are gone by now; waiting coroutines resume before the frame frees itself.
    std::suspend_never final_suspend() noexcept {
        _finished = true;
        _state->Claim();
        _state->Publish(std::move(_error));
        return {};
    }
    void unhandled_exception() noexcept { _error = std::current_exception(); }

protected:
    std::shared_ptr<TaskState<T>> _state = std::make_shared<TaskState<T>>();

private:
    std::exception_ptr _error;
    bool _finished = false;
};

template <typename T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    void return_value(T value) { this->_state->value.emplace(std::move(value)); }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    void return_void() noexcept {}
};

template <typename T>
std::shared_ptr<TaskState<T>> FinishedState(std::exception_ptr error) {
    auto state = std::make_shared<TaskState<T>>();
    state->Claim();
    state->Publish(std::move(error));
    return state;
}

}  // namespace Detail

template <typename T>
class Task {
public:
    using promise_type = Detail::TaskPromise<T>;
    using Result = std::conditional_t<std::is_void_v<T>, void, std::add_lvalue_reference_t<const T>>;

    Task() = default;

    // Succeeded, faulted or cancelled.
    bool IsCompleted() const { return State().IsFinished(); }
    bool IsFaulted() const { return State().Status() == Detail::TaskStatus::Faulted; }
    bool IsCanceled() const { return State().Status() == Detail::TaskStatus::Canceled; }

    // For code that is not a coroutine: the value, or the stored exception rethrown; throws
    // InvalidOperationException while the task has not finished.
    Result GetResult() const {
        State().ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) return *_state->value;
    }

    void Forget() const { State().Forget(); }

    template <typename U = T>
        requires(!std::is_void_v<U>)
    static Task FromResult(std::type_identity_t<U> value) {
        auto state = std::make_shared<Detail::TaskState<T>>();
        state->Claim();
        state->value.emplace(std::move(value));
        state->Publish(nullptr);
        return Task(std::move(state));
    }
    static Task CompletedTask()
        requires std::is_void_v<T>
    {
        return Task(Detail::FinishedState<void>(nullptr));
    }
    // Throws ArgumentException for an empty exception pointer.
    static Task FromException(std::exception_ptr error) {
        if (!error) throw ArgumentException("FromException needs an exception.");
        return Task(Detail::FinishedState<T>(std::move(error)));
    }
    static Task FromCanceled(CancellationToken token = {}) {
        return Task(Detail::FinishedState<T>(std::make_exception_ptr(OperationCanceledException(std::move(token)))));
    }

    class Awaiter : public Detail::SettleAwaiter {
    public:
        using SettleAwaiter::SettleAwaiter;
        // A copy of the value: other awaiters share it.
        T await_resume() const {
            _state->ThrowUnlessSucceeded();
            if constexpr (!std::is_void_v<T>) return *static_cast<Detail::TaskState<T>&>(*_state).value;
        }
    };
    Awaiter operator co_await() const { return Awaiter(StatePointer()); }

private:
    friend struct Detail::TaskAccess;
    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : _state(std::move(state)) {}

    const std::shared_ptr<Detail::TaskState<T>>& StatePointer() const {
        if (!_state) throw NullReferenceException("The task is empty.");
        return _state;
    }
    Detail::TaskState<T>& State() const { return *StatePointer(); }

    std::shared_ptr<Detail::TaskState<T>> _state;
};

}  // namespace Platform
