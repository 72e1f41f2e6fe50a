#include "platform/task/TaskState.h"

#include "platform/app/Debug.h"
#include "platform/object/Exceptions.h"
#include "platform/task/OperationCanceledException.h"

namespace Platform::Detail {

namespace {
TaskStatus StatusOf(const std::exception_ptr& error) noexcept {
    if (!error) return TaskStatus::Succeeded;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return TaskStatus::Canceled;
    } catch (...) {
        return TaskStatus::Faulted;
    }
}

void ResumeAll(const std::vector<Continuation>& continuations) {
    for (const Continuation& c : continuations) c.handle.resume();
}
}  // namespace

bool TaskStateBase::AddContinuation(Continuation continuation) {
    std::lock_guard lock(_mutex);
    if (IsFinished()) return false;
    _continuations.push_back(continuation);
    return true;
}

bool TaskStateBase::Claim() {
    std::lock_guard lock(_mutex);
    if (_claimed) return false;
    _claimed = true;
    return true;
}

std::vector<Continuation> TaskStateBase::Finish(TaskStatus status, std::exception_ptr error, bool& logFailure) {
    std::lock_guard lock(_mutex);
    _error = std::move(error);
    _status.store(status, std::memory_order_release);
    logFailure = _forgotten && status == TaskStatus::Faulted;
    return std::move(_continuations);
}

void TaskStateBase::Publish(std::exception_ptr error) noexcept {
    TaskStatus status = StatusOf(error);
    bool logFailure = false;
    std::vector<Continuation> waiting = Finish(status, error, logFailure);
    if (logFailure) LogFailure(error);
    ResumeAll(waiting);
}

void TaskStateBase::Abandon() noexcept {
    if (!Claim()) return;
    bool logFailure = false;
    auto error = std::make_exception_ptr(OperationCanceledException("The task was abandoned before it finished."));
    std::vector<Continuation> waiting = Finish(TaskStatus::Canceled, error, logFailure);
    for (const Continuation& c : waiting)
        if (c.owned) c.handle.destroy();
}

void TaskStateBase::Forget() noexcept {
    std::exception_ptr failure;
    {
        std::lock_guard lock(_mutex);
        if (_forgotten) return;
        _forgotten = true;
        if (Status() == TaskStatus::Faulted) failure = _error;
    }
    if (failure) LogFailure(failure);
}

void TaskStateBase::LogFailure(std::exception_ptr error) noexcept {
    try {
        Debug::LogException(error);
    } catch (...) {
        // A throwing log handler must not take the completing thread down with it.
    }
}

void TaskStateBase::ThrowUnlessSucceeded() const {
    switch (Status()) {
        case TaskStatus::Pending: throw InvalidOperationException("The task has not finished yet.");
        case TaskStatus::Succeeded: return;
        default: RethrowError();
    }
}

}  // namespace Platform::Detail
