#include "kivo/core/environment/LogTimer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "platform/app/Debug.h"
#include "platform/loop/Time.h"

namespace Kivo::Core::Environment {

namespace {

// Elapsed time counted in whole 100 ns ticks, so that 1.234 s is 1234 ms and not 1233.
constexpr double TicksPerSecond = 1e7;
constexpr std::int64_t TicksPerMillisecond = 10000;

std::string DurationLine(const std::optional<std::string>& message, double seconds) {
    std::int64_t ticks = std::llround(std::max(0.0, seconds) * TicksPerSecond);
    std::int64_t milliseconds = ticks / TicksPerMillisecond;
    double wholeSeconds = static_cast<double>(ticks) / TicksPerSecond;
    if (message) return fmt::format("{0} - {1} ms ({2:.2f} s)", *message, milliseconds, wholeSeconds);
    return fmt::format("Operation took {0} ms ({1:.2f} s)", milliseconds, wholeSeconds);
}

}  // namespace

LogTimer::LogTimer(std::optional<std::string> message)
    : message(std::move(message)), _start(Platform::Time::RealtimeSinceStartup()) {}

LogTimer::~LogTimer() {
    try {
        Dispose();
    } catch (...) {
        // A destructor must not throw; the lost line is all that is lost.
    }
}

void LogTimer::Dispose() {
    if (_disposed) return;
    _disposed = true;
    Platform::Debug::Log(DurationLine(message, Platform::Time::RealtimeSinceStartup() - _start));
}

}  // namespace Kivo::Core::Environment
