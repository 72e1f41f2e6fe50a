#pragma once
// A sent web request, as its sender waits for it: pollable, awaitable and with completion
// callbacks. Copies share one request. Read the outcome from the WebRequest; an operation that
// outlives it still tells when the (then aborted) request is done.
//
// When each way of waiting sees the end:
//
//   IsDone()                 true from the moment the request ends, on the thread that ended it
//                            (the transfer, or Abort and the time-out on the main thread): code
//                            spinning on it, on any thread, sees it without a frame running. On
//                            the main thread each call also applies a time-out that is due; a
//                            call that finds it not done yields the thread (so a spinning caller
//                            lets the worker run on a busy machine).
//   co_await operation       no suspension once completion has run; else the coroutine resumes
//                            on the main thread, in the EarlyUpdate phase's ScheduledContinuations
//                            step of the first frame whose check finds the request done (at the
//                            earliest the next run of EarlyUpdate after sending), after the
//                            callbacks. A request the transfer ended before that check is waited
//                            for too: how fast the worker was never decides what runs first.
//                            Gives the WebRequestResult.
//   OnCompleted(callback)    runs on the main thread at that same point, in the order added; one
//                            added after completion ran runs at once. An exception it throws is
//                            logged and the other callbacks still run.
//
// The check each frame also applies the time-out. Completion runs once per request. When the
// engine goes first, nothing runs: callbacks are dropped and awaiting task coroutines are
// destroyed, as with every frame wait (Task.h).

#include <coroutine>
#include <functional>
#include <memory>

#include "platform/net/WebRequestResult.h"
#include "platform/net/WebRequestState.h"
#include "platform/object/Exceptions.h"
#include "platform/task/TaskState.h"

namespace Platform {

class WebRequestAsyncOperation {
public:
    // An empty operation: using it throws NullReferenceException.
    WebRequestAsyncOperation() = default;

    bool IsDone() const { return State().IsDone(); }
    // The download progress, 0 to 1 (WebRequest::DownloadProgress).
    float Progress() const { return State().Progress(); }
    // Main thread. Dropped when the WebRequest is destroyed before completion runs.
    void OnCompleted(std::function<void()> callback) const { State().AddCallback(std::move(callback)); }

    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<Detail::WebRequestState> state) : _state(std::move(state)) {}
        bool await_ready() const { return _state->IsDelivered(); }
        template <typename Promise>
        bool await_suspend(std::coroutine_handle<Promise> waiting) {
            return _state->AddContinuation({waiting, Detail::SelfOwnedPromise<Promise>});
        }
        WebRequestResult await_resume() const { return _state->Result(); }

    private:
        std::shared_ptr<Detail::WebRequestState> _state;
    };
    Awaiter operator co_await() const {
        State();
        return Awaiter(_state);
    }

private:
    friend class WebRequest;
    explicit WebRequestAsyncOperation(std::shared_ptr<Detail::WebRequestState> state) : _state(std::move(state)) {}

    Detail::WebRequestState& State() const {
        if (!_state) throw NullReferenceException("The web request operation is empty.");
        return *_state;
    }

    std::shared_ptr<Detail::WebRequestState> _state;
};

}  // namespace Platform
