/*
 * A token is just a shared pointer to its state, so copies see the same flag, and a null pointer
 * gives the None() answers.
 */
#include "platform/task/CancellationToken.h"

#include "platform/task/CancellationState.h"
#include "platform/task/OperationCanceledException.h"

namespace Platform {

bool CancellationToken::IsCancellationRequested() const noexcept { return _state && _state->IsCanceled(); }

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException(*this);
}

std::size_t CancellationToken::RegisteredCallbackCountForTests() const { return _state ? _state->CallbackCount() : 0; }

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state) return {};
    // Id 0, for a callback not kept, makes the later Unregister a no-op.
    return CancellationTokenRegistration(_state, _state->Register(std::move(callback)));
}

}  // namespace Platform
