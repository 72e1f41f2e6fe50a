#pragma once
// WhenAll(tasks): a task that finishes when every given task has finished, resuming its awaiters
// inline on the thread that finished the last one. It waits for all of them even when one fails;
// then it fails with the exception of the first faulted task in the given order, else is
// cancelled when one was, else succeeds with the results in the given order:
//
//   WhenAll(std::vector<Task<T>>)   Task<std::vector<T>>  (Task<> for Task<> inputs)
//   WhenAll(Task<A>, Task<B>, ...)  Task<std::tuple<A, B, ...>>  (Task<> when all are Task<>)
//
// No tasks: finished at once, with no results. An empty task among them fails it with
// NullReferenceException. Mixing Task<> with valued tasks in one call is not offered: await the
// valued ones for their results.
//
// It takes no cancellation token: cancel the tasks themselves; a cancelled task cancels it.

#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/task/Task.h"
#include "platform/task/TaskState.h"

namespace Platform {

namespace Detail {
// Finishes once every state has; then fails as WhenAll does.
Task<> AwaitAll(std::vector<std::shared_ptr<TaskStateBase>> states);
}  // namespace Detail

template <typename T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    co_await Detail::AwaitAll(Detail::TaskAccess::States(tasks));
    std::vector<T> results;
    results.reserve(tasks.size());
    for (const Task<T>& task : tasks) results.push_back(task.GetResult());
    co_return results;
}

inline Task<> WhenAll(const std::vector<Task<>>& tasks) { return Detail::AwaitAll(Detail::TaskAccess::States(tasks)); }

template <typename... T>
    requires(sizeof...(T) > 0 && (!std::is_void_v<T> && ...))
Task<std::tuple<T...>> WhenAll(Task<T>... tasks) {
    co_await Detail::AwaitAll(Detail::TaskAccess::States(tasks...));
    co_return std::tuple<T...>(tasks.GetResult()...);
}

template <typename... Tasks>
    requires(sizeof...(Tasks) > 0 && (std::is_same_v<Tasks, Task<>> && ...))
Task<> WhenAll(const Tasks&... tasks) {
    return Detail::AwaitAll(Detail::TaskAccess::States(tasks...));
}

}  // namespace Platform
