#include "platform/task/SwitchToMainThreadAwaiter.h"

#include "platform/app/Engine.h"

namespace Platform {

bool SwitchToMainThreadAwaiter::await_ready() { return CheckCanceled() || Engine::Instance().IsMainThread(); }

SwitchToMainThreadAwaiter SwitchToMainThread(Loop::Phase timing, CancellationToken token) {
    return SwitchToMainThreadAwaiter(timing, std::move(token));
}

}  // namespace Platform
