#include "platform/task/WhenAny.h"

#include <coroutine>
#include <exception>

#include "platform/app/Debug.h"
#include "platform/object/Exceptions.h"
#include "platform/task/TaskCompletionSource.h"

namespace Platform::Detail {

namespace {
// A coroutine that nobody awaits: its frame frees itself when it ends.
struct Watcher {
    struct promise_type {
        static constexpr bool selfOwned = true;
        Watcher get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept {
            try {
                Debug::LogException(std::current_exception());
            } catch (...) {
            }
        }
    };
};

Watcher Watch(std::shared_ptr<TaskStateBase> state, TaskCompletionSource<int> first, int index) {
    co_await SettleAwaiter(std::move(state));
    first.TrySetResult(index);
}
}  // namespace

Task<int> AwaitAny(std::vector<std::shared_ptr<TaskStateBase>> states) {
    if (states.empty()) throw ArgumentException("WhenAny needs at least one task.");
    for (const auto& state : states)
        if (!state) throw NullReferenceException("WhenAny was given an empty task.");
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i]->IsFinished()) return Task<int>::FromResult(static_cast<int>(i));
    TaskCompletionSource<int> first;
    for (std::size_t i = 0; i < states.size(); ++i) Watch(states[i], first, static_cast<int>(i));
    return first.Task();
}

}  // namespace Platform::Detail
