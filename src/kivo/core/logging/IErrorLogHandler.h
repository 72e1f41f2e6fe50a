#pragma once

#include <string_view>

namespace Kivo::Core::Logging {

// Receives every Error and Exception line of the log, on the thread that logged it, so it must be
// safe to call from any thread.
class IErrorLogHandler {
public:
    virtual ~IErrorLogHandler() = default;
    virtual void HandleLogs(std::string_view message) = 0;
};

}  // namespace Kivo::Core::Logging
