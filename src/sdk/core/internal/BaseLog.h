#pragma once
// The SDK's logger behind Core::Log. A line is "OSTREL/" + tag + ": " + the message's text, passed
// through MessageWithTime and written to the engine console at information, warning or error
// severity (InfoLog, WarningLog, ErrorLog). Each filtering operation tests the level before any
// text is built. The level may be read and set from any thread.

#include <atomic>
#include <exception>
#include <string>
#include <string_view>

#include "platform/task/Routine.h"
#include "sdk/core/LogLevel.h"
#include "sdk/core/internal/MessageText.h"
#include "sdk/core/internal/ReflectedObject.h"

namespace Velmo::Ostrel::Core::Internal {

class BaseLog : public ReflectedObject {
public:
    static constexpr const char* DOMAIN_NAME = "OSTREL/";
    static constexpr const char* SEPARATOR = ": ";

    LogLevel Level() const { return static_cast<LogLevel>(_level.load(std::memory_order_relaxed)); }
    void SetLevel(LogLevel level) { _level.store(static_cast<int>(level), std::memory_order_relaxed); }
    bool CompareLevel(LogLevel level) const {
        return _level.load(std::memory_order_relaxed) >= static_cast<int>(level);
    }

    // The line as the console receives it; takes the text to append to it in place.
    virtual std::string MessageWithTime(std::string text) const = 0;
    // Called once the logger is in place, so what it reads may itself write lines.
    virtual void OnCreated() {}

    // The silent forms behave as their plain forms; a platform logger may route them apart.
    virtual void AnySilent(std::string_view tag, std::string_view message);
    virtual void VerboseSilent(std::string_view tag, std::string_view message);
    virtual void InfoSilent(std::string_view tag, std::string_view message);
    virtual void WarningSilent(std::string_view tag, std::string_view message);
    virtual void ErrorSilent(std::string_view tag, std::string_view message);
    // Writes the error line now and again every 0.1 s of realtime for the rest of the run,
    // whatever the level (a routine on the routine manager; off the main thread it starts through
    // the main-thread queue).
    virtual void CriticalError(std::string_view tag, std::string_view message);
    // At Error or above: the error line "Exception occurred:", then the engine's exception entry.
    virtual void Exception(std::string_view tag, std::exception_ptr exception);

    void InfoLog(std::string_view tag, std::string_view text) const;
    void WarningLog(std::string_view tag, std::string_view text) const;
    void ErrorLog(std::string_view tag, std::string_view text) const;

    template <typename Message>
    void Any(std::string_view tag, const Message& message) const {
        InfoLog(tag, MessageText(message));
    }
    template <typename Message>
    void Verbose(std::string_view tag, const Message& message) const {
        if (CompareLevel(LogLevel::Verbose)) InfoLog(tag, MessageText(message));
    }
    template <typename Message>
    void Info(std::string_view tag, const Message& message) const {
        if (CompareLevel(LogLevel::Info)) InfoLog(tag, MessageText(message));
    }
    template <typename Message>
    void Warning(std::string_view tag, const Message& message) const {
        if (CompareLevel(LogLevel::Warning)) WarningLog(tag, MessageText(message));
    }
    template <typename Message>
    void Error(std::string_view tag, const Message& message) const {
        if (CompareLevel(LogLevel::Error)) ErrorLog(tag, MessageText(message));
    }

    Platform::Routine CriticalErrorRoutine(std::string tag, std::string message) const;

protected:
    explicit BaseLog(LogLevel level) : _level(static_cast<int>(level)) {}

private:
    std::string Line(std::string_view tag, std::string_view text) const;

    std::atomic<int> _level;
};

}  // namespace Velmo::Ostrel::Core::Internal
