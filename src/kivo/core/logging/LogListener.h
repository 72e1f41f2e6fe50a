#pragma once
// The log router. It receives the facade's file lines and every engine console message, hands
// each line to the log file and every Error and Exception line to the registered error-log
// handlers, on the thread that logged. It is made on first use and lives for the whole process.

#include <memory>
#include <optional>
#include <string_view>

#include "kivo/core/logging/IErrorLogHandler.h"
#include "kivo/core/logging/LogCategory.h"
#include "platform/app/LogType.h"

namespace Kivo::Core::Logging {

class LogFileHandler;

class LogListener {
public:
    // Load-time entry point, before the first scene: routes the engine console into the log.
    // Console messages written before this are not in the log.
    static void Initialize();

    // The engine's threaded console callback. Every kind but Log gets " - StackTrace:\n" and the
    // stack trace appended.
    static void HandleEngineLoggerLog(std::string_view message, std::string_view stacktrace, Platform::LogType type);

    // Never throws. A failing file step or handler is reported as the console error
    // "Error while handling log: <message>" and the failure as a console exception; that report
    // reaches the file but a failure while it is delivered is not reported again, so a handler
    // that fails on every line cannot start a loop. Later handlers do not get the failed line.
    // The text is copied before the call returns.
    static void HandleLog(std::string_view message, LogCategory type,
                          std::optional<std::string_view> stacktrace = std::nullopt);

    // Appends a handler; handlers are never removed. A handler added while a line is delivered
    // gets lines from the next one on. Throws ArgumentException for a null handler.
    static void AddLogHandler(std::shared_ptr<IErrorLogHandler> errorLogHandler);
    // The console not routed and no error-log handler (tests run many in one process).
    static void ResetForTests();

    static LogFileHandler& LOGFileHandler();
};

}  // namespace Kivo::Core::Logging
