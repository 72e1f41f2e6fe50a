#pragma once
// Tells work that its cancellation was asked for. A token comes from a CancellationTokenSource;
// a default-made token is None() and is never cancelled. Tokens are cheap to copy (copying
// allocates nothing) and safe to use from any thread.
//
// Register runs the callback at once, on the calling thread, when the token is already
// cancelled; otherwise it runs on the thread that cancels, latest registered first. A callback
// registered on None(), or on a token whose source was disposed before it was cancelled, never
// runs and is not kept.

#include <cstddef>
#include <functional>
#include <memory>

#include "platform/task/CancellationTokenRegistration.h"

namespace Platform {

namespace Detail {
class CancellationState;
}

class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : _state(std::move(state)) {}

    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const noexcept;
    // False only for None(): a token of a source can be cancelled.
    bool CanBeCanceled() const noexcept { return _state != nullptr; }
    // Throws OperationCanceledException carrying this token when cancelled.
    void ThrowIfCancellationRequested() const;
    CancellationTokenRegistration Register(std::function<void()> callback) const;
    // Test support: the callbacks kept on this token's source (0 for None()).
    std::size_t RegisteredCallbackCountForTests() const;

private:
    std::shared_ptr<Detail::CancellationState> _state;
};

}  // namespace Platform
