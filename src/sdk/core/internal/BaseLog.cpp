/*
 * Line builds the console text once, and the three severity writers pass it to the engine console;
 * the silent forms fall through to their plain ones. CriticalError skips the level test and starts
 * a repeating routine from the main thread, either directly or through the dispatcher's queue.
 */
#include "sdk/core/internal/BaseLog.h"

#include <utility>

#include "platform/app/Debug.h"
#include "platform/app/Engine.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/tools/misc/MainThreadDispatcher.h"

namespace Velmo::Ostrel::Core::Internal {

namespace {
constexpr double CriticalErrorInterval = 0.1;
}

std::string BaseLog::Line(std::string_view tag, std::string_view text) const {
    // Room for the time line too, so the line is made in one allocation.
    constexpr std::size_t Room = 16;
    std::string line;
    // The 2 is the length of SEPARATOR and has to follow it. Tag "Ads" with text "ok" reserves 7 +
    // 3 + 2 + 2 + 16 = 30 characters.
    line.reserve(std::char_traits<char>::length(DOMAIN_NAME) + tag.size() + 2 + text.size() + Room);
    line.append(DOMAIN_NAME).append(tag).append(SEPARATOR).append(text);
    return MessageWithTime(std::move(line));
}

void BaseLog::InfoLog(std::string_view tag, std::string_view text) const { Platform::Debug::Log(Line(tag, text)); }
void BaseLog::WarningLog(std::string_view tag, std::string_view text) const {
    Platform::Debug::LogWarning(Line(tag, text));
}
void BaseLog::ErrorLog(std::string_view tag, std::string_view text) const {
    Platform::Debug::LogError(Line(tag, text));
}

void BaseLog::AnySilent(std::string_view tag, std::string_view message) { Any(tag, message); }
void BaseLog::VerboseSilent(std::string_view tag, std::string_view message) { Verbose(tag, message); }
void BaseLog::InfoSilent(std::string_view tag, std::string_view message) { Info(tag, message); }
void BaseLog::WarningSilent(std::string_view tag, std::string_view message) { Warning(tag, message); }
void BaseLog::ErrorSilent(std::string_view tag, std::string_view message) { Error(tag, message); }

void BaseLog::Exception(std::string_view tag, std::exception_ptr exception) {
    if (!CompareLevel(LogLevel::Error)) return;
    ErrorLog(tag, "Exception occurred:");
    Platform::Debug::LogException(exception);
}

void BaseLog::CriticalError(std::string_view tag, std::string_view message) {
    Platform::Engine* engine = Platform::Engine::TryInstance();
    if (!engine) {
        ErrorLog(tag, message);  // no frames will run to repeat it
        return;
    }
    // Tag and message are copied because the views may be gone by the time the queue runs this.
    // The logger is held by bare pointer and must outlive the routine.
    Tools::Internal::Action start("CriticalError", [this, tag = std::string(tag), message = std::string(message)] {
        RoutineManager::Invoke(CriticalErrorRoutine(tag, message));
    });
    if (engine->IsMainThread())
        start();
    else
        Tools::Misc::MainThreadDispatcher::Enqueue(std::move(start));
}

// Takes its strings by value so that they live in the coroutine frame across the waits.
Platform::Routine BaseLog::CriticalErrorRoutine(std::string tag, std::string message) const {
    for (;;) {
        ErrorLog(tag, message);
        co_yield Platform::Routines::WaitForSecondsRealtime{CriticalErrorInterval};
    }
}

}  // namespace Velmo::Ostrel::Core::Internal
