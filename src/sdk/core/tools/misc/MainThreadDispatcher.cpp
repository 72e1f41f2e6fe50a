#include "sdk/core/tools/misc/MainThreadDispatcher.h"

#include <memory>
#include <mutex>
#include <vector>

#include "platform/task/OperationCanceledException.h"
#include "platform/task/TaskCompletionSource.h"
#include "sdk/core/BaseHostManager.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"

namespace Velmo::Ostrel::Tools::Misc {

namespace {
using Internal::Action;
using Internal::ListenerControlExtensions;

// A vector rather than a deque: a drain empties it and keeps its room, so steady use allocates
// nothing for the queue itself.
struct ExecutionQueue {
    std::recursive_mutex lock;
    std::vector<Action> actions;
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
    // The actions run leave the queue also when a rethrown failure ends the drain early; the
    // actions after it stay for the next frame. Actions enqueued meanwhile join the same drain.
    struct TakeRun {
        std::vector<Action>& actions;
        std::size_t run = 0;
        ~TakeRun() { actions.erase(actions.begin(), actions.begin() + static_cast<std::ptrdiff_t>(run)); }
    } taken{queue.actions};
    while (taken.run < queue.actions.size()) {
        Action action = std::move(queue.actions[taken.run++]);
        ListenerControlExtensions::SafeInvoke(action);
    }
}

void MainThreadDispatcher::ResetForTests() {
    ExecutionQueue& queue = Queue();
    std::lock_guard lock(queue.lock);
    queue.actions.clear();
}

}  // namespace Velmo::Ostrel::Tools::Misc
