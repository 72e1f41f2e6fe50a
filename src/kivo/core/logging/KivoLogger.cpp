/*
 * Builds tagged log lines and sends them down one of two routes. Info, ToastInfo, Attention,
 * Method and MethodSlow end in Log, which hands the line to LogListener; Error, ToastError and
 * Exception write to Platform::Debug, and Warning does both. Positions arrive as
 * std::source_location and are turned into a CallerLocation before they are formatted. The line
 * buffer is per thread and the toast handler is atomic, so no lock is taken here.
 */
#include "kivo/core/logging/KivoLogger.h"

#include <fmt/format.h>

#include <atomic>

#include "kivo/core/logging/LogFileHandler.h"
#include "kivo/core/logging/LogListener.h"
#include "kivo/core/tools/ThreadSafeEngineTime.h"
#include "platform/app/Debug.h"
#include "platform/object/Exceptions.h"

namespace Kivo::Core::Logging {

namespace {

constexpr std::string_view KivoTag = "Kivo";
constexpr int ToastErrorLine = 61;
constexpr std::string_view UnknownMethod = "[Unknown method]";

// Set once at start-up; kept for whoever shows toasts, never called here.
std::atomic<std::shared_ptr<IKivoLoggerToastHandler>>& ToastHandler() {
    static auto* handler = new std::atomic<std::shared_ptr<IKivoLoggerToastHandler>>();
    return *handler;
}

// The file name without folder and extension, as the system's path library takes it.
std::string_view FileNameWithoutExtension(std::string_view path) {
    // Both separators count, so "src/a/Foo.cpp" and "src\a\Foo.cpp" both give "Foo". The result
    // views path's characters and must not outlive them.
    std::size_t slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // The dot is sought in the name alone, so a dot in a folder cuts nothing: "v1.2/Foo" gives
    // "Foo". Only the last extension goes: "Foo.test.cpp" gives "Foo.test".
    std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(0, dot);
}

void AppendTag(std::string& text, std::optional<std::string_view> tag) {
    // A tag that is present but empty still prints, as "[] ".
    if (tag) text.append("[").append(*tag).append("] ");
}

std::optional<std::string> CallerText(const CallerLocation& caller) {
    return KivoLogger::GetCallerInfo(caller.memberName, caller.path, caller.lineNumber);
}

}  // namespace

std::string KivoLogger::AddTagToMessage(Domain domain, std::string_view msg) {
    std::string text;
    AppendTag(text, domain);
    text.append(msg);
    return text;
}

std::optional<std::string> KivoLogger::FormatCallerInfo(Text memberName, Text path, std::optional<int> lineNumber) {
    if (!memberName) return std::nullopt;
    std::string_view file = path ? FileNameWithoutExtension(*path) : std::string_view();
    if (lineNumber) return fmt::format("{}->{}:{}", file, *memberName, *lineNumber);
    return fmt::format("{}->{}", file, *memberName);
}

std::optional<std::string> KivoLogger::GetCallerInfo(Text memberName, Text path, int lineNumber) {
    return FormatCallerInfo(memberName, path, lineNumber);
}

void KivoLogger::Log(const LogObject& obj, const Platform::Object*, OptionalColor, Domain domainTag, bool,
                     LogCategory type) {
    // Each thread builds its lines in one kept buffer, so a steady logger allocates nothing; a line
    // logged while the buffer is in use (from a handler below) gets its own.
    thread_local std::string kept;
    thread_local bool inUse = false;
    std::string own;
    std::string& line = inUse ? own : kept;
    // Remembers whether this call took the kept buffer. A nested call must leave inUse set, or a
    // further nested call would clear the line that the outer call is still handing out.
    const bool usesKept = !inUse;
    inUse = true;
    // Clearing drops the previous line but leaves the buffer's capacity for reuse.
    line.clear();
    AppendTag(line, KivoTag);
    AppendTag(line, domainTag);
    line.append(obj.Text());
    // The next Log on this thread may overwrite this storage, so whoever keeps the text after
    // HandleLog returns needs a copy of its own.
    LogListener::HandleLog(line, type);
    if (usesKept) inUse = false;
}

std::string KivoLogger::LogFilePath() { return LogFileHandler::LogPath(); }

void KivoLogger::AddLogHandler(std::shared_ptr<IErrorLogHandler> handler) {
    LogListener::AddLogHandler(std::move(handler));
}

void KivoLogger::AddToastHandler(std::shared_ptr<IKivoLoggerToastHandler> handler) {
    ToastHandler().store(std::move(handler));
}

void KivoLogger::Info(const LogObject& obj, const Platform::Object* context, OptionalColor color, Domain domain,
                      bool isHighlight) {
    Log(obj, context, color, domain, isHighlight);
}

void KivoLogger::ToastInfo(const LogObject& obj, const Platform::Object* context, OptionalColor color, Domain domain,
                           bool isHighlight) {
    Log(obj, context, color, domain, isHighlight);
}

void KivoLogger::Attention(const LogObject& obj, Domain domain, const Platform::Object* context) {
    // Log ignores the colour, so the resulting line is the same as Info's.
    Log(obj, context, AttentionColor, domain, false);
}

void KivoLogger::Method(const Platform::Object* context, OptionalColor color, Domain domain, bool isHighlight,
                        std::source_location caller) {
    Method(std::nullopt, context, color, domain, isHighlight, caller);
}

void KivoLogger::Method(const LogObject& obj, const Platform::Object* context, OptionalColor color, Domain domain,
                        bool isHighlight, std::source_location caller) {
    CallerLocation location = CallerLocation::From(caller);
    // Passing no line number leaves out the ":<line>" part: member "Run" in "Foo.cpp" reads
    // "Foo->Run".
    std::string text = FormatCallerInfo(location.memberName, location.path, std::nullopt).value_or(std::string());
    if (obj.HasValue()) text = fmt::format("{} \u2022 {}", text, obj.Text());
    Log(text, context, color, domain, isHighlight);
}

void KivoLogger::MethodSlow(const LogObject& obj, const Platform::Object* context, OptionalColor color, Domain domain,
                            int, bool, bool isHighlight) {
    Log(fmt::format("(MethodSlow) {}", obj.Text()), context, color, domain, isHighlight);
}

void KivoLogger::Warning(const LogObject& obj, const Platform::Object* context, Domain domain) {
    Log(obj, context, std::nullopt, domain, false);
    Platform::Debug::LogWarning(AddTagToMessage(domain, obj.Text()));
}

void KivoLogger::Error(std::string_view message, const Platform::Object* context, Domain domain,
                       const std::exception* exception, std::source_location caller) {
    Error(message, context, domain, exception, CallerLocation::From(caller));
}

void KivoLogger::Error(std::string_view message, const Platform::Object*, Domain domain,
                       const std::exception* exception, const CallerLocation& caller) {
    // Without a member name the caller text is empty and the message ends in " ()".
    std::string text = fmt::format("{} ({})", message, CallerText(caller).value_or(std::string()));
    // C++ exceptions carry no stack trace, so the trace after the message is empty.
    if (exception) text = fmt::format("{}\n{}\n", text, exception->what());
    // The inner call adds the domain first, so the Kivo tag ends up in front: message "down" with
    // domain "Net" gives "[Kivo] [Net] down (Foo->Run:12)".
    Platform::Debug::LogError(AddTagToMessage(KivoTag, AddTagToMessage(domain, text)));
}

void KivoLogger::ToastError(std::string_view message, const Platform::Object* context, Domain domain) {
    // The file part is taken from this source file's own name, so renaming the file changes the
    // logged caller, while the member and line stay fixed.
    CallerLocation toastError{"ToastError", std::source_location::current().file_name(), ToastErrorLine};
    Error(message, context, domain, nullptr, toastError);
}

void KivoLogger::Exception(const std::exception& exception, const Platform::Object* context, Domain domain,
                           std::source_location caller) {
    Exception(exception, context, domain, CallerLocation::From(caller));
}

void KivoLogger::Exception(const std::exception& exception, const Platform::Object*, Domain domain,
                           const CallerLocation& caller) {
    // Non-fatal assertion failures arrive here with the domain "KivoAssert"; a what() of "boom"
    // then gives "[KivoAssert] boom (Foo->Run:12) ".
    std::string callerText = CallerText(caller).value_or(std::string());
    // The blank after the caller stands before the (empty) stack trace.
    Platform::Debug::LogError(AddTagToMessage(domain, fmt::format("{} ({}) ", exception.what(), callerText)));
}

std::string KivoLogger::GetTypeAndMethod(int stackOffset, bool includeFileNumber, std::source_location caller) {
    try {
        // Thrown only to reach the handler below, which logs it and returns the placeholder, so
        // the caller sees no exception.
        if (stackOffset != 0)
            throw Platform::ArgumentException(fmt::format("No stack frame {} levels above the caller.", stackOffset));
        CallerLocation location = CallerLocation::From(caller);
        std::optional<std::string> text =
            FormatCallerInfo(location.memberName, location.path,
                             includeFileNumber ? std::optional<int>(location.lineNumber) : std::nullopt);
        // A missing member name gives the same placeholder as a failure, but logs nothing.
        return text ? *text : std::string(UnknownMethod);
    } catch (...) {
        Platform::Debug::LogError(fmt::format("Failed to get method info from stack trace. {0}",
                                              Platform::DescribeException(std::current_exception())));
        return std::string(UnknownMethod);
    }
}

std::string KivoLogger::AddTimeFrameNoToMessage(std::string_view msg) {
    // In frame 42 the message "tick" becomes "#42 tick".
    return fmt::format("#{} {}", Tools::ThreadSafeEngineTime::FrameCount(), msg);
}

void KivoLogger::ResetForTests() {
    // Only this class's own state is reset; error-log handlers passed on to LogListener are not
    // touched here.
    Config = nullptr;
    ToastHandler().store(nullptr);
}

}  // namespace Kivo::Core::Logging
