#pragma once
// What the copies of one task share: its outcome and the coroutines waiting for it. Thread-safe.
//
// Whoever produces the outcome (the task's coroutine, a completion source) first claims the
// state, then stores the value, then publishes: the status is set and every waiting coroutine is
// resumed inline, on the publishing thread, in the order they started waiting.
//
// A producer that goes away without publishing (a coroutine frame destroyed while suspended, a
// completion source dropped) abandons the state: the task ends cancelled, and the coroutines
// waiting on it at that moment are destroyed without running on (their locals are destroyed),
// as none can ever be resumed. Only frames that own themselves (this module's task coroutines)
// are destroyed; other waiting coroutines belong to someone else and are only forgotten.

#include <atomic>
#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Platform::Detail {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

// A promise type whose coroutine frame destroys itself when it finishes, so that a frame that can
// never be resumed may be destroyed by whatever holds its handle.
template <typename Promise>
concept SelfOwnedPromise = requires { requires Promise::selfOwned; };

struct Continuation {
    std::coroutine_handle<> handle;
    bool owned = false;
};

class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    TaskStatus Status() const noexcept { return _status.load(std::memory_order_acquire); }
    bool IsFinished() const noexcept { return Status() != TaskStatus::Pending; }

    // Adds a waiting coroutine; false when the task finished meanwhile (it goes on at once).
    bool AddContinuation(Continuation continuation);
    // Only the first claim wins; the winner stores its value and then publishes.
    bool Claim();
    // Ends the task: succeeded without an error, cancelled on an OperationCanceledException,
    // faulted on any other exception.
    void Publish(std::exception_ptr error) noexcept;
    void Abandon() noexcept;
    // Logs the failure once the task has failed (now, if it already has); cancellations are not
    // failures. Logged at most once however often it is called.
    void Forget() noexcept;

    // Throws InvalidOperationException while pending, the stored exception when failed.
    void ThrowUnlessSucceeded() const;
    void RethrowError() const { std::rethrow_exception(_error); }

private:
    static void LogFailure(std::exception_ptr error) noexcept;
    std::vector<Continuation> Finish(TaskStatus status, std::exception_ptr error, bool& logFailure);

    std::atomic<TaskStatus> _status{TaskStatus::Pending};
    std::exception_ptr _error;
    std::mutex _mutex;
    std::vector<Continuation> _continuations;
    bool _claimed = false;
    bool _forgotten = false;
};

template <typename T>
class TaskState : public TaskStateBase {
public:
    std::optional<T> value;
};

template <>
class TaskState<void> : public TaskStateBase {};

// Waits for a task without taking its outcome.
class SettleAwaiter {
public:
    explicit SettleAwaiter(std::shared_ptr<TaskStateBase> state) : _state(std::move(state)) {}
    bool await_ready() const noexcept { return _state->IsFinished(); }
    template <typename Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiting) {
        return _state->AddContinuation({waiting, SelfOwnedPromise<Promise>});
    }
    void await_resume() const noexcept {}

protected:
    std::shared_ptr<TaskStateBase> _state;
};

}  // namespace Platform::Detail
