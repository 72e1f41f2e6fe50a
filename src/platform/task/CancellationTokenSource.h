#pragma once
// Cancels the work that holds its tokens. Cancel() sets the token's flag and runs the registered
// callbacks on the calling thread (every one runs; the first exception a callback throws is
// rethrown afterwards). CancelAfter(seconds) cancels at the first run of the Update phase where
// the engine's realtime clock is `seconds` past the call (a later call moves the deadline); a
// timer's callbacks run on the main thread there and what they throw is logged.
//
// A linked source is cancelled when any of its tokens is (at once when one already is); its own
// Cancel does not reach them. Dispose (also done by the destructor) unlinks it, stops the timer
// and drops the callbacks; afterwards Cancel, CancelAfter and Token throw ObjectDisposedException,
// IsCancellationRequested still answers, and tokens already handed out stay readable. Disposing
// twice is fine. A moved-from source counts as disposed. Thread-safe but for Dispose, which must
// not race with other calls on the same source.

#include <memory>
#include <type_traits>
#include <vector>

#include "platform/task/CancellationToken.h"

namespace Platform {

class CancellationTokenSource {
public:
    CancellationTokenSource();
    ~CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&&) noexcept;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);
    template <typename... Tokens>
        requires(std::is_convertible_v<const Tokens&, CancellationToken> && ...)
    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& first, const Tokens&... rest) {
        return CreateLinkedTokenSource(std::vector<CancellationToken>{first, rest...});
    }

    CancellationToken Token() const;
    bool IsCancellationRequested() const noexcept;
    void Cancel();
    // Negative seconds count as zero; NaN throws ArgumentException. Needs a running engine.
    void CancelAfter(double seconds);
    void Dispose();

private:
    struct Parts;
    Parts& Live() const;

    std::unique_ptr<Parts> _parts;
};

}  // namespace Platform
