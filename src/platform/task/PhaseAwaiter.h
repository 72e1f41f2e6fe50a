#pragma once
// The common part of the waits that resume a coroutine at a frame phase: it queues itself on the
// engine's PhaseQueue (no allocation: the awaiter lives in the waiting coroutine's frame), checks
// the token where the wait checks, and when the engine's queue is cleared with the wait still in
// it, destroys the waiting frame if that frame owns itself (a task coroutine), so it neither
// leaks nor is ever resumed.

#include <coroutine>

#include "platform/loop/LoopPhases.h"
#include "platform/loop/PhaseQueue.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/TaskState.h"

namespace Platform::Detail {

class PhaseAwaiter : public PhaseQueue::Waiter {
public:
    void await_resume() const;
    // By default a wait is over at its first poll.
    bool Poll() override;
    void Abandon() noexcept override;

protected:
    PhaseAwaiter(Loop::Phase phase, CancellationToken token) : _phase(phase), _token(std::move(token)) {}
    PhaseAwaiter(const PhaseAwaiter&) = default;
    ~PhaseAwaiter() = default;

    // Throws InvalidOperationException off the main thread or without an engine.
    static void RequireMainThread();
    // Reads the token and keeps what it read for await_resume.
    bool CheckCanceled() {
        _canceled = _token.IsCancellationRequested();
        return _canceled;
    }

    template <typename Promise>
    void Enqueue(std::coroutine_handle<Promise> waiting, int earliestFrame) {
        _waiting = waiting;
        _owned = SelfOwnedPromise<Promise>;
        EnqueueWaiting(earliestFrame);  // last: the coroutine may resume on the main thread from here on
    }
    // Resumes the waiting coroutine; this awaiter may be gone when it returns.
    void ResumeWaiting() { std::coroutine_handle<> waiting = _waiting; waiting.resume(); }

    Loop::Phase _phase;

private:
    void EnqueueWaiting(int earliestFrame);

    CancellationToken _token;
    std::coroutine_handle<> _waiting;
    bool _owned = false;
    bool _canceled = false;
};

}  // namespace Platform::Detail
