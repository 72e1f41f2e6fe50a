#pragma once
// SwitchToMainThread(timing, token): on the main thread the coroutine goes on at once, without
// suspending; elsewhere it resumes on the main thread at the next run of the `timing` phase
// (Update by default). A token already cancelled throws OperationCanceledException at once, on the
// calling thread; one cancelled while waiting is seen at that run of the phase, and the coroutine
// resumes there, on the main thread, with the exception. Throws InvalidOperationException when no
// engine runs.

#include <coroutine>

#include "platform/loop/LoopPhases.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/PhaseAwaiter.h"

namespace Platform {

class SwitchToMainThreadAwaiter : public Detail::PhaseAwaiter {
public:
    SwitchToMainThreadAwaiter(Loop::Phase timing, CancellationToken token) : PhaseAwaiter(timing, std::move(token)) {}

    bool await_ready();
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        Enqueue(waiting, 0);
    }
};

SwitchToMainThreadAwaiter SwitchToMainThread(Loop::Phase timing = Loop::Phase::Update, CancellationToken token = {});

}  // namespace Platform
