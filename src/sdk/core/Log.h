#pragma once
// The SDK's static logger. Every message carries an area tag (Internal::Tag); the line is
// "OSTREL/" + tag + ": " + the message's text (MessageText: a value of any type, nullptr as the
// empty text), then a line break and the local time "HH:mm:ss.fff". The level is tested before any
// text is built, so a suppressed call costs two loads and a comparison.
//
//   Any                 an information line whatever the level
//   Verbose / Info      information lines at Verbose (4) / Info (3) or above
//   Warning / Error     warning and error lines at Warning (2) / Error (1) or above
//   Exception           at Error or above: "Exception occurred:", then the engine's exception entry
//   CriticalError       the error line now and every 0.1 s of realtime after, whatever the level
//
// The logger is made on first use (ReflectionHelper::GetServiceInstance of BaseLog), once, also
// when the first use is on a worker thread; every operation may be called from any thread.

#include <atomic>
#include <exception>
#include <string_view>

#include "sdk/core/LogLevel.h"
#include "sdk/core/internal/BaseLog.h"

namespace Velmo::Ostrel::Core {

class Log {
public:
    Log() = delete;

    static Internal::BaseLog& Instance() {
        Internal::BaseLog* log = _instance.load(std::memory_order_acquire);
        return log ? *log : Create();
    }

    static LogLevel Level() { return Instance().Level(); }
    static bool CompareLevel(LogLevel level) { return Instance().CompareLevel(level); }
    // The admin part's level control.
    static void SetLogRate(LogLevel level) { Instance().SetLevel(level); }

    template <typename Message>
    static void Any(std::string_view tag, const Message& message) {
        Instance().Any(tag, message);
    }
    template <typename Message>
    static void Verbose(std::string_view tag, const Message& message) {
        Instance().Verbose(tag, message);
    }
    template <typename Message>
    static void Info(std::string_view tag, const Message& message) {
        Instance().Info(tag, message);
    }
    template <typename Message>
    static void Warning(std::string_view tag, const Message& message) {
        Instance().Warning(tag, message);
    }
    template <typename Message>
    static void Error(std::string_view tag, const Message& message) {
        Instance().Error(tag, message);
    }

    template <typename Message>
    static void AnySilent(std::string_view tag, const Message& message) {
        Instance().AnySilent(tag, Internal::MessageText(message));
    }
    template <typename Message>
    static void VerboseSilent(std::string_view tag, const Message& message) {
        // The text is built only for a line that is written.
        if (CompareLevel(LogLevel::Verbose)) Instance().VerboseSilent(tag, Internal::MessageText(message));
    }
    template <typename Message>
    static void InfoSilent(std::string_view tag, const Message& message) {
        // The text is built only for a line that is written.
        if (CompareLevel(LogLevel::Info)) Instance().InfoSilent(tag, Internal::MessageText(message));
    }
    template <typename Message>
    static void WarningSilent(std::string_view tag, const Message& message) {
        // The text is built only for a line that is written.
        if (CompareLevel(LogLevel::Warning)) Instance().WarningSilent(tag, Internal::MessageText(message));
    }
    template <typename Message>
    static void ErrorSilent(std::string_view tag, const Message& message) {
        // The text is built only for a line that is written.
        if (CompareLevel(LogLevel::Error)) Instance().ErrorSilent(tag, Internal::MessageText(message));
    }
    template <typename Message>
    static void CriticalError(std::string_view tag, const Message& message) {
        Instance().CriticalError(tag, Internal::MessageText(message));
    }

    static void Exception(std::string_view tag, std::exception_ptr exception) { Instance().Exception(tag, exception); }

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();
private:
    static Internal::BaseLog& Create();

    static inline std::atomic<Internal::BaseLog*> _instance{nullptr};
};

}  // namespace Velmo::Ostrel::Core
