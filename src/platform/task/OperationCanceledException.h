#pragma once
// Thrown in work that was cancelled: by a cancelled wait in the awaiting coroutine, by
// CancellationToken::ThrowIfCancellationRequested, or when awaiting a cancelled task. A task whose
// body ends with this exception is cancelled, not faulted, and Forget does not log it.

#include <stdexcept>
#include <string>

#include "platform/task/CancellationToken.h"

namespace Platform {

class OperationCanceledException : public std::runtime_error {
public:
    explicit OperationCanceledException(CancellationToken token = {})
        : OperationCanceledException("The operation was canceled.", std::move(token)) {}
    OperationCanceledException(const std::string& message, CancellationToken token = {})
        : std::runtime_error(message), _token(std::move(token)) {}

    // The token whose cancellation ended the work; None() when none is known.
    const CancellationToken& Token() const noexcept { return _token; }

private:
    CancellationToken _token;
};

}  // namespace Platform
