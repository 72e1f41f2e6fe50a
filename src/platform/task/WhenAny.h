#pragma once
// WhenAny(tasks): a Task<int> with the position of the first given task to finish, in whatever
// way it finished (a failed or cancelled task counts; WhenAny itself does not fail because of it).
// When some have already finished at the call it is finished at once with the lowest such
// position; else it finishes inline on the thread that finishes the first one. When the first to
// end is a task freed before it finished (its producer gone, as at the engine's end: TaskState.h),
// WhenAny ends as that task did: cancelled, its awaiting coroutines freed without running on.
//
//   WhenAny(std::vector<Task<T>>)
//   WhenAny(Task<A>, Task<B>, ...)
//
// No tasks throw ArgumentException at the call, an empty task NullReferenceException. It takes
// no cancellation token: cancel the tasks themselves.

#include <memory>
#include <vector>

#include "platform/task/Task.h"
#include "platform/task/TaskState.h"

namespace Platform {

namespace Detail {
Task<int> AwaitAny(std::vector<std::shared_ptr<TaskStateBase>> states);
}  // namespace Detail

template <typename T>
Task<int> WhenAny(const std::vector<Task<T>>& tasks) {
    return Detail::AwaitAny(Detail::TaskAccess::States(tasks));
}

template <typename... T>
    requires(sizeof...(T) > 0)
Task<int> WhenAny(const Task<T>&... tasks) {
    return Detail::AwaitAny(Detail::TaskAccess::States(tasks...));
}

}  // namespace Platform
