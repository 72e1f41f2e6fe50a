#pragma once
// Awaiting the next click of a SimpleButton from a coroutine (made by WaitClick):
//
//   co_await WaitClick(button, token);
//
// The await always suspends, and each await starts its own wait for one click. The coroutine
// resumes once, on the click or on the token's cancellation, whichever comes first; either one
// unsubscribes the wait from the other. When it started waiting on the main thread it resumes on
// the main thread at the next run of the Update phase (never inside the click or the Cancel call;
// from a Cancel on another thread just the same); when it started elsewhere it resumes on the
// clicking or cancelling thread. On resumption the await returns, or throws
// OperationCanceledException carrying the token when the token has been cancelled by then, even
// if the click came first. A token already cancelled resumes it that way without subscribing to
// the button.
//
// A button that is unset or destroyed throws (NullReferenceException, MissingReferenceException)
// at the await. A button destroyed while a wait without a token is on it can never resume it: the
// waiting task's frame is destroyed and the task ends cancelled (the task module's rule for work
// that can never go on); with a token, the wait ends when the token is cancelled (or, once the
// token's source is disposed uncancelled, the same way as without one).

#include <coroutine>

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "platform/object/Ref.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/TaskState.h"

namespace Kivo::Core::EngineUIReplacements {

class SimpleButtonClickAwaiter {
public:
    class Awaiter {
    public:
        Awaiter(Platform::Ref<SimpleButton> button, Platform::CancellationToken token)
            : _button(std::move(button)), _token(std::move(token)) {}

        bool await_ready() const;
        template <typename Promise>
        void await_suspend(std::coroutine_handle<Promise> waiting) {
            StartWait(waiting, Platform::Detail::SelfOwnedPromise<Promise>);
        }
        void await_resume() const;

    private:
        void StartWait(std::coroutine_handle<> waiting, bool selfOwned) const;

        Platform::Ref<SimpleButton> _button;
        Platform::CancellationToken _token;
    };

    SimpleButtonClickAwaiter(SimpleButton* button, Platform::CancellationToken token)
        : _button(button), _token(std::move(token)) {}

    Awaiter GetAwaiter() const { return Awaiter(_button, _token); }
    Awaiter operator co_await() const { return GetAwaiter(); }

private:
    Platform::Ref<SimpleButton> _button;
    Platform::CancellationToken _token;
};

}  // namespace Kivo::Core::EngineUIReplacements
