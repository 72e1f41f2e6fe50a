#pragma once
// The engine console. Every message is printed to standard error and raised on
// Application::LogMessageReceivedThreaded (text, stack trace, kind) on the thread that logged.
// Callable from any thread and before or after an engine exists.

#include <exception>
#include <string>
#include <string_view>

#include "platform/app/LogType.h"

namespace Platform {

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogAssertion(std::string_view message);
    // The text is "<exception type>: <what>".
    static void LogException(const std::exception& exception);
    static void LogException(std::exception_ptr exception);
    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

    // Which console lines are echoed to standard error: every one (the default), only warnings and
    // above (warnings, errors, assertions and exceptions: what a person at the terminal needs), or
    // none. The threaded log callback, and so the log file, gets every line whatever the echo.
    enum class Echo { All, WarningsAndAbove, None };
    static void SetEcho(Echo echo);
    // All or None.
    static void SetEcho(bool echo) { SetEcho(echo ? Echo::All : Echo::None); }
    // Whether a line of that kind is echoed now.
    static bool IsEchoed(LogType type);

    // Whether the running engine is a development build (EngineOptions::developmentBuild); false
    // when no engine runs.
    static bool IsDebugBuild();
};

// "<type name>: <message>" for any escaped exception.
std::string DescribeException(std::exception_ptr exception);

}  // namespace Platform
