#pragma once
// The one logging facade. Per entry point a line goes either only to the run's log file (through
// the log router) or to the engine console, from where the console's threaded callback brings it
// back into the log file and, for errors, to the registered error-log handlers. Every entry point
// may be called from any thread and never waits for the disk.
//
// Caller information comes from the trailing std::source_location; callers never pass it.
// Colours, contexts and the highlight flag are accepted and passed along; no sink uses them.

#include <exception>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

#include "kivo/core/logging/CallerLocation.h"
#include "kivo/core/logging/IErrorLogHandler.h"
#include "kivo/core/logging/IKivoLoggerToastHandler.h"
#include "kivo/core/logging/KivoLoggerConfig.h"
#include "kivo/core/logging/LogCategory.h"
#include "kivo/core/logging/LogObject.h"
#include "platform/object/Object.h"
#include "platform/render/Color.h"

// The debug-only variants log in Local and Development builds only; elsewhere they are empty.
#if defined(KIVO_ENV_LOCAL) || defined(KIVO_ENV_DEVELOPMENT)
#define KIVO_LOG_DEBUG_VARIANTS true
#else
#define KIVO_LOG_DEBUG_VARIANTS false
#endif

namespace Kivo::Core::Logging {

class KivoLogger {
public:
    using Domain = std::optional<std::string_view>;
    using OptionalColor = std::optional<Platform::Color>;
    using Text = std::optional<std::string_view>;

    static constexpr Platform::Color AttentionColor{0.15f, 1.0f, 0.13f, 1.0f};
    // Not assigned by anything yet and consulted by no entry point.
    static inline const KivoLoggerConfig* Config = nullptr;

    // ---- building blocks

    // msg when domain is none, otherwise "[" + domain + "] " + msg.
    static std::string AddTagToMessage(Domain domain, std::string_view msg);
    // "<file name without folder and extension>-><member>[:<line>]"; none when memberName is none.
    static std::optional<std::string> FormatCallerInfo(Text memberName, Text path, std::optional<int> lineNumber);
    // FormatCallerInfo with the line always given (line 0 prints ":0").
    static std::optional<std::string> GetCallerInfo(Text memberName, Text path, int lineNumber = 0);
    // The file-only sink: "[Kivo] [<domainTag>] <obj>" handed to the router with the category.
    static void Log(const LogObject& obj, const Platform::Object* context, OptionalColor color, Domain domainTag,
                    bool isHighlight, LogCategory type = LogCategory::Log);
    static std::string LogFilePath();
    // Registers a handler for every Error and Exception line; handlers are never removed.
    static void AddLogHandler(std::shared_ptr<IErrorLogHandler> handler);
    // Stores the toast handler (replacing the previous one); the facade never calls it.
    static void AddToastHandler(std::shared_ptr<IKivoLoggerToastHandler> handler);
    // No configuration and no toast handler: a fresh process's state (tests run many in one
    // process).
    static void ResetForTests();

    // ---- file-only entry points

    static void Info(const LogObject& obj, const Platform::Object* context = nullptr,
                     OptionalColor color = std::nullopt, Domain domain = std::nullopt, bool isHighlight = false);
    // As Info; no toast is shown.
    static void ToastInfo(const LogObject& obj, const Platform::Object* context = nullptr,
                          OptionalColor color = std::nullopt, Domain domain = std::nullopt, bool isHighlight = false);
    static void Attention(const LogObject& obj, Domain domain = std::nullopt,
                          const Platform::Object* context = nullptr);
    // "[Kivo] [<domain>] <File>-><member>".
    static void Method(const Platform::Object* context = nullptr, OptionalColor color = std::nullopt,
                       Domain domain = std::nullopt, bool isHighlight = false,
                       std::source_location caller = std::source_location::current());
    // As Method, then " • " and the object's text unless the object is none.
    static void Method(const LogObject& obj, const Platform::Object* context = nullptr,
                       OptionalColor color = std::nullopt, Domain domain = std::nullopt, bool isHighlight = false,
                       std::source_location caller = std::source_location::current());
    // "[Kivo] [<domain>] (MethodSlow) <obj>"; stackOffset and includeFileNumber are ignored.
    static void MethodSlow(const LogObject& obj = std::nullopt, const Platform::Object* context = nullptr,
                           OptionalColor color = std::nullopt, Domain domain = std::nullopt, int stackOffset = 0,
                           bool includeFileNumber = false, bool isHighlight = false);
    template <typename T>
    static T LogAndReturn(T output) {
        Info(output);
        return output;
    }

    // ---- console entry points

    // The file line "[Kivo] [<domain>] <obj>" and the console warning "[<domain>] <obj>".
    static void Warning(const LogObject& obj, const Platform::Object* context = nullptr, Domain domain = std::nullopt);
    // Console error "[Kivo] [<domain>] <message> (<caller>)", then "\n<what>\n<stack trace>" when an
    // exception is given (the stack trace of a C++ exception is empty).
    static void Error(std::string_view message, const Platform::Object* context = nullptr, Domain domain = std::nullopt,
                      const std::exception* exception = nullptr,
                      std::source_location caller = std::source_location::current());
    // For lines whose caller text is fixed rather than the call site.
    static void Error(std::string_view message, const Platform::Object* context, Domain domain,
                      const std::exception* exception, const CallerLocation& caller);
    // Error with the fixed caller "KivoLogger->ToastError:61".
    static void ToastError(std::string_view message, const Platform::Object* context = nullptr,
                           Domain domain = std::nullopt);
    // Console error "[<domain>] <what> (<caller>) <stack trace>"; no [Kivo] tag.
    static void Exception(const std::exception& exception, const Platform::Object* context = nullptr,
                          Domain domain = std::nullopt, std::source_location caller = std::source_location::current());
    // For lines whose caller text is fixed rather than the call site.
    static void Exception(const std::exception& exception, const Platform::Object* context, Domain domain,
                          const CallerLocation& caller);

    // ---- debug-only variants

    template <bool Enabled = KIVO_LOG_DEBUG_VARIANTS>
    static void DebugInfo([[maybe_unused]] const LogObject& obj,
                          [[maybe_unused]] const Platform::Object* context = nullptr,
                          [[maybe_unused]] OptionalColor color = std::nullopt,
                          [[maybe_unused]] Domain domain = std::nullopt, [[maybe_unused]] bool isHighlight = false) {
        if constexpr (Enabled) Info(obj, context, color, domain, isHighlight);
    }
    template <bool Enabled = KIVO_LOG_DEBUG_VARIANTS>
    static void DebugError([[maybe_unused]] std::string_view message,
                           [[maybe_unused]] const Platform::Object* context = nullptr,
                           [[maybe_unused]] Domain domain = std::nullopt,
                           [[maybe_unused]] const std::exception* exception = nullptr,
                           [[maybe_unused]] std::source_location caller = std::source_location::current()) {
        if constexpr (Enabled) Error(message, context, domain, exception, caller);
    }
    template <bool Enabled = KIVO_LOG_DEBUG_VARIANTS>
    static void DebugMethod([[maybe_unused]] const LogObject& obj = std::nullopt,
                            [[maybe_unused]] const Platform::Object* context = nullptr,
                            [[maybe_unused]] OptionalColor color = std::nullopt,
                            [[maybe_unused]] Domain domain = std::nullopt, [[maybe_unused]] bool isHighlight = false,
                            [[maybe_unused]] std::source_location caller = std::source_location::current()) {
        if constexpr (Enabled) Method(obj, context, color, domain, isHighlight, caller);
    }

    // ---- dormant

    // "#<frame number copied for worker threads> <msg>".
    static std::string AddTimeFrameNoToMessage(std::string_view msg);

    // The caller's "<File>-><member>" (with ":<line>" when includeFileNumber). Only the direct
    // caller is known here: any other stackOffset logs the console error
    // "Failed to get method info from stack trace. {0}" and yields "[Unknown method]".
    static std::string GetTypeAndMethod(int stackOffset = 0, bool includeFileNumber = false,
                                        std::source_location caller = std::source_location::current());
};

}  // namespace Kivo::Core::Logging
