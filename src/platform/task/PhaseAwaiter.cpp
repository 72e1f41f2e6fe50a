/*
 * Queues a suspended coroutine on the engine and carries the result of the token check back into
 * it. A poll stores what the token said, and await_resume turns that into an exception inside the
 * coroutine.
 */
#include "platform/task/PhaseAwaiter.h"

#include "platform/app/Engine.h"
#include "platform/object/Exceptions.h"
#include "platform/task/OperationCanceledException.h"

namespace Platform::Detail {

void PhaseAwaiter::RequireMainThread() {
    if (!Engine::Instance().IsMainThread())
        throw InvalidOperationException("Frame waits start on the main thread; switch with SwitchToMainThread first.");
}

void PhaseAwaiter::EnqueueWaiting(int earliestFrame) {
    Engine::Instance().Continuations().Schedule(_phase, *this, earliestFrame);
}

void PhaseAwaiter::await_resume() const {
    // Tests the flag kept by the last check, not the token, so a cancellation that arrives later
    // does not throw here.
    if (_canceled) throw OperationCanceledException(_token);
}

bool PhaseAwaiter::Poll() {
    CheckCanceled();
    ResumeWaiting();
    return true;
}

void PhaseAwaiter::Abandon() noexcept {
    if (_owned) _waiting.destroy();  // destroys this awaiter too: nothing may follow
}

}  // namespace Platform::Detail
