#pragma once
// Makes a tween handle awaitable: the awaiting code resumes when the tween completes (inside the
// scheduler's tick) or is cancelled (inside the cancelling call, and then GetResult throws
// OperationCanceledException "The tween was cancelled."). Whichever comes first decides. Copies
// of one awaiter share one state.

#include <coroutine>
#include <functional>
#include <memory>

#include "kivo/systems/tweensystem/main/TweenHandle.h"

namespace Kivo::Systems::TweenSystem::Main {

class TweenHandleAwaiter {
public:
    class AwaitCancellationState {
    public:
        // The first of completion or cancellation decides; the other is ignored.
        void OnComplete();
        void OnCancel();

        bool IsDone = false;
        bool WasCancelled = false;
        std::function<void()> Continuation;

    private:
        void Finish(bool cancelled);
    };

    explicit TweenHandleAwaiter(const TweenHandle& handle);

    // True once the tween no longer runs, and for the default handle.
    bool IsCompleted() const;
    // Registers the continuation for the tween's end. On the default handle it runs at once; on
    // an ended tween it runs at once after an error line.
    void OnCompleted(std::function<void()> continuation);
    void GetResult() const;

    // The coroutine protocol over the three above.
    bool await_ready() const { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> coroutine) {
        OnCompleted([coroutine] { coroutine.resume(); });
    }
    void await_resume() const { GetResult(); }

private:
    TweenHandle _handle;
    std::shared_ptr<AwaitCancellationState> _state;
};

}  // namespace Kivo::Systems::TweenSystem::Main
