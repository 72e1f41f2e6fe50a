#pragma once
// Waits for a frame phase:
//
//   NextFrame(token)          resumes in the Update phase of the next frame, never the frame the
//                             wait starts in (from frame N, or between frames after frame N:
//                             frame N+1's Update).
//   Yield(phase, token)       resumes at the next run of `phase`: in this frame when that phase's
//                             continuations have not run yet this frame, else in the next frame.
//                             Yield(Update) from a component's Update resumes later in the same
//                             frame (the continuations run after the components' updates).
//   WaitForEndOfFrame(token)  Yield(Loop::Phase::EndOfFrame): after everything of PostLateUpdate
//                             but the deferred destruction.
//
// Must start on the main thread. A token already cancelled throws OperationCanceledException at
// once; one cancelled while waiting is seen where the wait would resume, and the coroutine
// resumes there with the exception.

#include <coroutine>

#include "platform/loop/LoopPhases.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/PhaseAwaiter.h"

namespace Platform {

class YieldAwaiter : public Detail::PhaseAwaiter {
public:
    // earliestFrame 0 means the next run of the phase, whatever the frame.
    YieldAwaiter(Loop::Phase phase, bool nextFrame, CancellationToken token)
        : PhaseAwaiter(phase, std::move(token)), _nextFrame(nextFrame) {}

    bool await_ready() {
        RequireMainThread();
        return CheckCanceled();
    }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        Enqueue(waiting, EarliestFrame());
    }

private:
    int EarliestFrame() const;

    bool _nextFrame;
};

YieldAwaiter NextFrame(CancellationToken token = {});
YieldAwaiter Yield(Loop::Phase phase = Loop::Phase::Update, CancellationToken token = {});
YieldAwaiter WaitForEndOfFrame(CancellationToken token = {});

}  // namespace Platform
