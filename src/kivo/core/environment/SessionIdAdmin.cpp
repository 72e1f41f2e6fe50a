/*
 * Makes one random 64-bit id on demand and keeps it until reset. The mutex is held through both
 * draws, so a second first caller waits and gets the same id.
 */
#include "kivo/core/environment/SessionIdAdmin.h"

#include <sys/random.h>

#include <cerrno>
#include <system_error>

namespace Kivo::Core::Environment {

namespace {

constexpr std::uint32_t DrawCount = 2147483647u;  // 0 .. 2147483646

std::uint32_t SecureRandom32() {
    std::uint32_t value = 0;
    auto* bytes = reinterpret_cast<unsigned char*>(&value);
    std::size_t filled = 0;
    // getrandom may return fewer bytes than asked, so the rest is requested until all 4 are
    // filled; an interrupted call is simply repeated.
    while (filled < sizeof value) {
        ssize_t got = getrandom(bytes + filled, sizeof value - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "getrandom");
        }
        filled += static_cast<std::size_t>(got);
    }
    return value;
}

// Uniform over 0 .. DrawCount - 1: 31 random bits, the one value past the range drawn again.
std::uint32_t UniformDraw() {
    for (;;) {
        std::uint32_t bits = SecureRandom32() & 0x7FFFFFFFu;
        if (bits < DrawCount) return bits;
    }
}

}  // namespace

std::int64_t SessionIdAdmin::GetSessionId() {
    std::lock_guard lock(_mutex);
    if (!_sessionId) {
        std::uint64_t high = UniformDraw();
        std::uint64_t low = UniformDraw();
        // Both halves are below 2^31, so they never overlap and the sign bit stays clear: high 1
        // and low 5 give 4294967301.
        _sessionId = static_cast<std::int64_t>(high << 32 | low);
    }
    return *_sessionId;
}

void SessionIdAdmin::ResetForTests() {
    std::lock_guard lock(_mutex);
    _sessionId.reset();
}

}  // namespace Kivo::Core::Environment
