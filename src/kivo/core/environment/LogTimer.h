#pragma once
// A stopwatch that logs how long something took when it is disposed (or goes away undisposed):
// "<message> - <ms> ms (<s> s)", without a message "Operation took <ms> ms (<s> s)", as a console
// log. It reads the engine's realtime clock, so the manual clock of tests drives it.

#include <optional>
#include <string>

namespace Kivo::Core::Environment {

class LogTimer {
public:
    explicit LogTimer(std::optional<std::string> message = std::nullopt);
    ~LogTimer();
    LogTimer(const LogTimer&) = delete;
    LogTimer& operator=(const LogTimer&) = delete;

    // Logs once; later calls do nothing.
    void Dispose();

private:
    std::optional<std::string> message;
    double _start;
    bool _disposed = false;
};

}  // namespace Kivo::Core::Environment
