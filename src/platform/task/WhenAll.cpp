/*
 * Waits for the tasks in turn, then rethrows the first fault in list order, or without one the
 * first cancellation.
 */
#include "platform/task/WhenAll.h"

#include "platform/object/Exceptions.h"

namespace Platform::Detail {

namespace {
void RethrowFirst(const std::vector<std::shared_ptr<TaskStateBase>>& states, TaskStatus status) {
    for (const auto& state : states)
        if (state->Status() == status) state->RethrowError();
}
}  // namespace

Task<> AwaitAll(std::vector<std::shared_ptr<TaskStateBase>> states) {
    for (const auto& state : states)
        if (!state) throw NullReferenceException("WhenAll was given an empty task.");
    // SettleAwaiter does not rethrow, so a failed task cannot cut short the wait for the rest.
    for (const auto& state : states) co_await SettleAwaiter(state);
    RethrowFirst(states, TaskStatus::Faulted);
    RethrowFirst(states, TaskStatus::Canceled);
}

}  // namespace Platform::Detail
