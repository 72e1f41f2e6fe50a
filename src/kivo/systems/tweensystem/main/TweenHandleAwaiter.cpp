/*
 * Bridges a tween's two possible endings to one continuation. OnCompleted stores the continuation
 * in shared state and registers a completion and a cancel callback with the scheduler; whichever
 * runs first records the outcome and resumes the waiter, which then reads it through GetResult.
 */
#include "kivo/systems/tweensystem/main/TweenHandleAwaiter.h"

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "platform/task/OperationCanceledException.h"

namespace Kivo::Systems::TweenSystem::Main {

void TweenHandleAwaiter::AwaitCancellationState::OnComplete() { Finish(false); }

void TweenHandleAwaiter::AwaitCancellationState::OnCancel() { Finish(true); }

void TweenHandleAwaiter::AwaitCancellationState::Finish(bool cancelled) {
    if (IsDone) return;
    IsDone = true;
    // Must be set before the continuation runs, because a resumed coroutine calls GetResult from
    // inside that call.
    WasCancelled = cancelled;
    if (Continuation) Continuation();
}

TweenHandleAwaiter::TweenHandleAwaiter(const TweenHandle& handle)
    : _handle(handle), _state(std::make_shared<AwaitCancellationState>()) {}

bool TweenHandleAwaiter::IsCompleted() const {
    // IsActive updates the cached flag, so this const method asks through a copy.
    TweenHandle handle = _handle;
    return !handle.IsActive();
}

void TweenHandleAwaiter::OnCompleted(std::function<void()> continuation) {
    if (_handle.IsDefault()) {
        if (continuation) continuation();
        return;
    }
    TweenHandle handle = _handle;
    if (handle.IsActive()) {
        // Stored before either callback is registered, so an ending always finds it in place.
        _state->Continuation = std::move(continuation);
        // The pool keeps the state alive until the tween ends, also when this awaiter is gone.
        TweenAdmin::AddOnComplete(handle, [state = _state] { state->OnComplete(); });
        TweenAdmin::AddOnCancel(handle, [state = _state] { state->OnCancel(); });
        return;
    }
    // co_await normally skips this branch, as await_ready is already true for an ended tween.
    Core::Logging::KivoLogger::Error(
        "Awaiting an inactive tween. This is not allowed! Continuation will be invoked immediately for defensive "
        "handling of control flow. However this can cause other critical issues where consumers expect this tween "
        "to be cancelled and await to cancel. See TweenSystem docs.");
    if (continuation) continuation();
}

void TweenHandleAwaiter::GetResult() const {
    // The flag is set only by the registered cancel callback, so awaiting a tween that had already
    // been cancelled returns normally.
    if (_state->WasCancelled) throw Platform::OperationCanceledException("The tween was cancelled.");
}

}  // namespace Kivo::Systems::TweenSystem::Main
