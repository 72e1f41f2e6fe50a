#pragma once
// The run's session id: made on the first call from two independent, uniform draws of 0 to
// 2147483646 by the system's cryptographically secure generator (getrandom), the first shifted
// left by 32 bits, or the second; so never negative. Callable from any thread; concurrent first
// calls agree on one value. Throws std::system_error when the generator fails (then a later call
// tries again).

#include <cstdint>
#include <mutex>
#include <optional>

namespace Kivo::Core::Environment {

class SessionIdAdmin {
public:
    static std::int64_t GetSessionId();

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();
private:
    static inline std::mutex _mutex;
    static inline std::optional<std::int64_t> _sessionId;
};

}  // namespace Kivo::Core::Environment
