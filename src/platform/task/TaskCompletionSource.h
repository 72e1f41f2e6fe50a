#pragma once
// The producing side of a task that is not a coroutine. The first TrySet* call wins and returns
// true; later ones return false. Completing resumes the task's awaiters inline, on the calling
// thread, before TrySet* returns. Copies share one task. When the last copy goes without having
// completed it, the task ends cancelled and the coroutines waiting on it are destroyed (they can
// never resume; see TaskState.h). Thread-safe.

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/object/Exceptions.h"
#include "platform/task/Task.h"

namespace Platform {

template <typename T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _producer(std::make_shared<Producer>()) {}
    // Copying only: a moved-from source would have no task.
    TaskCompletionSource(const TaskCompletionSource&) = default;
    TaskCompletionSource& operator=(const TaskCompletionSource&) = default;

    ::Platform::Task<T> Task() const { return Detail::TaskAccess::Make<T>(_producer->state); }

    template <typename U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(std::type_identity_t<U> value) {
        if (!_producer->state->Claim()) return false;
        _producer->state->value.emplace(std::move(value));
        _producer->state->Publish(nullptr);
        return true;
    }
    bool TrySetResult()
        requires std::is_void_v<T>
    {
        return TryFinish(nullptr);
    }
    // An OperationCanceledException cancels the task; throws ArgumentException for an empty pointer.
    bool TrySetException(std::exception_ptr error) {
        if (!error) throw ArgumentException("TrySetException needs an exception.");
        return TryFinish(std::move(error));
    }
    bool TrySetCanceled(CancellationToken token = {}) {
        return TryFinish(std::make_exception_ptr(OperationCanceledException(std::move(token))));
    }

private:
    struct Producer {
        std::shared_ptr<Detail::TaskState<T>> state = std::make_shared<Detail::TaskState<T>>();
        Producer() = default;
        Producer(const Producer&) = delete;
        Producer& operator=(const Producer&) = delete;
        ~Producer() { state->Abandon(); }
    };

    bool TryFinish(std::exception_ptr error) {
        if (!_producer->state->Claim()) return false;
        _producer->state->Publish(std::move(error));
        return true;
    }

    std::shared_ptr<Producer> _producer;
};

}  // namespace Platform
