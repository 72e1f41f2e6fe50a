#include "kivo/core/logging/LogListener.h"

#include <exception>
#include <string>
#include <vector>

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/logging/LogFileHandler.h"
#include "platform/app/Application.h"
#include "platform/app/Debug.h"
#include "platform/object/Event.h"
#include "platform/object/Exceptions.h"

namespace Kivo::Core::Logging {

namespace {

// A line being delivered keeps the handler list it started with (the event's snapshot).
Platform::Event<const std::string&>& ErrorLogHandlers() {
    static auto* handlers = new Platform::Event<const std::string&>();
    return *handlers;
}

// Set while this thread reports a routing failure: the report comes back through the console into
// the router, and a failure there must not be reported again.
thread_local bool reportingFailure = false;

void ReportFailure(std::string_view message, std::exception_ptr failure) {
    if (reportingFailure) return;
    reportingFailure = true;
    try {
        Platform::Debug::LogError(std::string("Error while handling log: ").append(message));
        Platform::Debug::LogException(failure);
    } catch (...) {
        // Another console subscriber failed; nothing is left to report to.
    }
    reportingFailure = false;
}

bool ReachesErrorHandlers(LogCategory type) { return type == LogCategory::Error || type == LogCategory::Exception; }

}  // namespace

void LogListener::Initialize() {
    KivoLogger::Method();
    // Once per process, however often the engine starts.
    Platform::Application::LogMessageReceivedThreaded.Remove(&HandleEngineLoggerLog);
    Platform::Application::LogMessageReceivedThreaded.Add(&HandleEngineLoggerLog);
}

void LogListener::HandleEngineLoggerLog(std::string_view message, std::string_view stacktrace, Platform::LogType type) {
    auto category = static_cast<LogCategory>(type);
    if (category == LogCategory::Log) {
        HandleLog(message, category);
        return;
    }
    std::string text;
    text.reserve(message.size() + stacktrace.size() + 16);
    text.append(message).append(" - StackTrace:\n").append(stacktrace);
    HandleLog(text, category);
}

void LogListener::HandleLog(std::string_view message, LogCategory type, std::optional<std::string_view>) {
    try {
        LOGFileHandler().HandleLogs(message, type);
        if (ReachesErrorHandlers(type)) ErrorLogHandlers().Invoke(std::string(message));
    } catch (...) {
        ReportFailure(message, std::current_exception());
    }
}

void LogListener::AddLogHandler(std::shared_ptr<IErrorLogHandler> errorLogHandler) {
    if (!errorLogHandler) throw Platform::ArgumentException("An error-log handler must not be null.");
    ErrorLogHandlers().Add([handler = std::move(errorLogHandler)](const std::string& line) { handler->HandleLogs(line); });
}

LogFileHandler& LogListener::LOGFileHandler() { return LogFileHandler::Instance(); }

void LogListener::ResetForTests() {
    Platform::Application::LogMessageReceivedThreaded.Remove(&HandleEngineLoggerLog);
    ErrorLogHandlers().Clear();
}

}  // namespace Kivo::Core::Logging
