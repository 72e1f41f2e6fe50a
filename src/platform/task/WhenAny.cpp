#include "platform/task/WhenAny.h"

#include <coroutine>
#include <exception>

#include "platform/app/Debug.h"
#include "platform/object/Exceptions.h"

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

// Ends the result with its watcher when the watched task is freed before it finished (its
// producer went away, as at the engine's end): that task ended first, and the coroutines
// awaiting the result are freed with it rather than left waiting on the other tasks.
struct AbandonUnlessSettled {
    std::shared_ptr<TaskState<int>> first;
    bool settled = false;
    ~AbandonUnlessSettled() {
        if (!settled) first->Abandon();
    }
};

Watcher Watch(std::shared_ptr<TaskStateBase> state, std::shared_ptr<TaskState<int>> first, int index) {
    AbandonUnlessSettled guard{first};
    co_await SettleAwaiter(std::move(state));
    guard.settled = true;
    if (!first->Claim()) co_return;
    first->value.emplace(index);
    first->Publish(nullptr);
}
}  // namespace

Task<int> AwaitAny(std::vector<std::shared_ptr<TaskStateBase>> states) {
    if (states.empty()) throw ArgumentException("WhenAny needs at least one task.");
    for (const auto& state : states)
        if (!state) throw NullReferenceException("WhenAny was given an empty task.");
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i]->IsFinished()) return Task<int>::FromResult(static_cast<int>(i));
    auto first = std::make_shared<TaskState<int>>();
    for (std::size_t i = 0; i < states.size(); ++i) Watch(states[i], first, static_cast<int>(i));
    return TaskAccess::Make<int>(std::move(first));
}

}  // namespace Platform::Detail
