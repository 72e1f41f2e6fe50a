#pragma once
// Waits for a condition:
//
//   WaitUntil(predicate, timing, token)  resumes once predicate() is true
//   WaitWhile(predicate, timing, token)  resumes once predicate() is false
//
// The predicate is tested at once, when the wait starts (no suspension when it already holds),
// then once at each run of the `timing` phase (Update by default), from its next run on, and the
// coroutine resumes at the run where it holds. An exception from the predicate ends the wait with
// that exception in the awaiting coroutine. The predicate is kept in the awaiter (no allocation).
//
// Must start on the main thread. A token already cancelled throws OperationCanceledException at
// once, without testing the predicate; one cancelled while waiting is seen at the next run of the
// phase, before the predicate is tested, and the coroutine resumes there with the exception.

#include <concepts>
#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

#include "platform/loop/LoopPhases.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/PhaseAwaiter.h"

namespace Platform {

template <typename Predicate>
    requires std::predicate<Predicate&>
class WaitUntilAwaiter : public Detail::PhaseAwaiter {
public:
    WaitUntilAwaiter(Predicate predicate, bool until, Loop::Phase timing, CancellationToken token)
        : PhaseAwaiter(timing, std::move(token)), _predicate(std::move(predicate)), _until(until) {}

    bool await_ready() {
        RequireMainThread();
        return CheckCanceled() || Holds();
    }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        Enqueue(waiting, 0);
    }
    void await_resume() const {
        if (_error) std::rethrow_exception(_error);
        PhaseAwaiter::await_resume();
    }

    bool Poll() override {
        if (!CheckCanceled()) {
            try {
                if (!Holds()) return false;
            } catch (...) {
                _error = std::current_exception();
            }
        }
        ResumeWaiting();
        return true;
    }

private:
    bool Holds() { return static_cast<bool>(_predicate()) == _until; }

    Predicate _predicate;
    bool _until;
    std::exception_ptr _error;
};

template <typename Predicate>
WaitUntilAwaiter<std::decay_t<Predicate>> WaitUntil(Predicate&& predicate, Loop::Phase timing = Loop::Phase::Update,
                                                     CancellationToken token = {}) {
    return WaitUntilAwaiter<std::decay_t<Predicate>>(std::forward<Predicate>(predicate), true, timing, std::move(token));
}

template <typename Predicate>
WaitUntilAwaiter<std::decay_t<Predicate>> WaitWhile(Predicate&& predicate, Loop::Phase timing = Loop::Phase::Update,
                                                     CancellationToken token = {}) {
    return WaitUntilAwaiter<std::decay_t<Predicate>>(std::forward<Predicate>(predicate), false, timing, std::move(token));
}

}  // namespace Platform
