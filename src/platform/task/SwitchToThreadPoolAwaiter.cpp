#include "platform/task/SwitchToThreadPoolAwaiter.h"

#include "platform/task/ThreadPool.h"

namespace Platform {

void SwitchToThreadPoolAwaiter::await_suspend(std::coroutine_handle<> waiting) {
    ThreadPool::Shared().Post([waiting] { waiting.resume(); });
}

SwitchToThreadPoolAwaiter SwitchToThreadPool(CancellationToken token) { return SwitchToThreadPoolAwaiter(std::move(token)); }

}  // namespace Platform
