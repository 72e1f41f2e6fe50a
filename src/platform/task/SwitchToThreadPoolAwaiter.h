#pragma once
// SwitchToThreadPool(token): the coroutine goes on on a ThreadPool::Shared() worker, as soon as
// one is free; it always switches, also from a worker. A token already cancelled throws
// OperationCanceledException at once, on the calling thread, without switching; one cancelled
// before the worker picks the coroutine up is seen when it resumes, and the exception is thrown
// there, on the worker.

#include <coroutine>

#include "platform/task/CancellationToken.h"

namespace Platform {

class SwitchToThreadPoolAwaiter {
public:
    explicit SwitchToThreadPoolAwaiter(CancellationToken token) : _token(std::move(token)) {}

    bool await_ready() const noexcept { return _token.IsCancellationRequested(); }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const { _token.ThrowIfCancellationRequested(); }

private:
    CancellationToken _token;
};

SwitchToThreadPoolAwaiter SwitchToThreadPool(CancellationToken token = {});

}  // namespace Platform
