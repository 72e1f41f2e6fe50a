#include "sdk/core/tools/misc/MainThreadDispatcher.h"

#include <deque>
#include <memory>
#include <mutex>

#include "platform/task/OperationCanceledException.h"
#include "platform/task/TaskCompletionSource.h"
#include "sdk/core/BaseHostManager.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"

namespace Velmo::Ostrel::Tools::Misc {

namespace {
using Internal::Action;
using Internal::ListenerControlExtensions;

struct ExecutionQueue {
    std::recursive_mutex lock;
    std::deque<Action> actions;
};

ExecutionQueue& Queue() {
    static ExecutionQueue queue;
    return queue;
}

Platform::Task<> Watch(Platform::Task<> task, Platform::TaskCompletionSource<> done) {
    try {
        co_await task;
    } catch (const Platform::OperationCanceledException&) {
        // A cancelled task counts as done.
    } catch (...) {
        done.TrySetException(std::current_exception());
        co_return;
    }
    done.TrySetResult();
}
}  // namespace

void MainThreadDispatcher::Init() {
    Core::BaseHostManager::AddUpdateListener(Action("OnUpdate", &MainThreadDispatcher::OnUpdate));
}

void MainThreadDispatcher::Enqueue(Action action) {
    ExecutionQueue& queue = Queue();
    std::lock_guard lock(queue.lock);
    queue.actions.push_back(std::move(action));
}

void MainThreadDispatcher::Enqueue(Platform::Routine routine) {
    auto held = std::make_shared<Platform::Routine>(std::move(routine));
    Enqueue(Action("Enqueue", [held] { Core::RoutineManager::Invoke(std::move(*held)); }));
}

Platform::Task<> MainThreadDispatcher::EnqueueAsync(Action action) {
    Platform::TaskCompletionSource<> done;
    Enqueue(Action(action.Name(), [action, done]() mutable {
        try {
            action();
        } catch (...) {
            done.TrySetException(std::current_exception());
            return;
        }
        done.TrySetResult();
    }));
    return done.Task();
}

Platform::Task<> MainThreadDispatcher::EnqueueAsync(Platform::Task<> task) {
    Platform::TaskCompletionSource<> done;
    Enqueue(Action("EnqueueAsync", [task, done] { Watch(task, done).Forget(); }));
    return done.Task();
}

void MainThreadDispatcher::OnUpdate() {
    ExecutionQueue& queue = Queue();
    std::lock_guard lock(queue.lock);
    while (!queue.actions.empty()) {
        Action action = std::move(queue.actions.front());
        queue.actions.pop_front();
        ListenerControlExtensions::SafeInvoke(action);
    }
}

}  // namespace Velmo::Ostrel::Tools::Misc
