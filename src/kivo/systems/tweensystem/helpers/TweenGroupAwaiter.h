#pragma once
// `co_await group` in a Platform::Task: resumes when the group completes or is cancelled (inside
// the scheduler's tick, or inside the cancelling call) and never throws, also for a cancelled
// group. A group that is not running (not yet run, or ended) is ready at once.

#include <coroutine>
#include <functional>

#include "kivo/systems/tweensystem/helpers/TweenGroup.h"

namespace Kivo::Systems::TweenSystem::Helpers {

class TweenGroupAwaiter {
public:
    explicit TweenGroupAwaiter(TweenGroup tweenGroup) : _tweenGroup(std::move(tweenGroup)) {}

    bool IsCompleted() const { return !_tweenGroup.IsActive(); }
    void OnCompleted(std::function<void()> continuation);
    void GetResult() const {}

    bool await_ready() const { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> coroutine) {
        OnCompleted([coroutine] { coroutine.resume(); });
    }
    void await_resume() const {}

private:
    TweenGroup _tweenGroup;
};

}  // namespace Kivo::Systems::TweenSystem::Helpers
