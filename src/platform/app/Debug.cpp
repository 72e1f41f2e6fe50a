/*
 * Sends console messages through Write, which prints to stderr when the echo level lets the kind
 * through and raises Application::LogMessageReceivedThreaded either way. The plain log calls only
 * choose the kind, while the exception ones first build a text from the demangled type name and
 * what().
 */
#include "platform/app/Debug.h"

#include <atomic>
#include <cstdio>
#include <cxxabi.h>
#include <mutex>
#include <string>
#include <typeinfo>

#include "platform/app/Application.h"
#include "platform/app/Engine.h"

namespace Platform {

namespace {
std::atomic<Debug::Echo> echoLevel{Debug::Echo::All};

std::string Demangle(const char* name) {
    int status = 0;
    // Given no buffer, the call allocates the result with malloc, so it is copied and then freed;
    // on failure the raw name is kept.
    char* demangled = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = status == 0 && demangled ? demangled : name;
    std::free(demangled);
    return result;
}
}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Unknown";
}

void Debug::SetEcho(Echo level) { echoLevel.store(level); }

bool Debug::IsEchoed(LogType type) {
    switch (echoLevel.load(std::memory_order_relaxed)) {
        case Echo::All: return true;
        case Echo::WarningsAndAbove: return type != LogType::Log;
        case Echo::None: return false;
    }
    return true;
}

bool Debug::IsDebugBuild() {
    Engine* engine = Engine::TryInstance();
    return engine && engine->Options().developmentBuild;
}

void Debug::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    if (IsEchoed(type)) {
        static std::mutex printMutex;
        std::lock_guard lock(printMutex);
        // The length is passed because a string_view need not end in a null character.
        std::fprintf(stderr, "[%s] %.*s\n", LogTypeName(type), static_cast<int>(message.size()), message.data());
    }
    // Raised after the print lock is released, so a listener that logs can enter Write again
    // without deadlock.
    Application::LogMessageReceivedThreaded.Invoke(message, stackTrace, type);
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogAssertion(std::string_view message) { Write(LogType::Assert, message); }

void Debug::LogException(const std::exception& exception) {
    // typeid on the reference gives the object's real type: std::runtime_error("disk full") logs
    // as "std::runtime_error: disk full".
    Write(LogType::Exception, Demangle(typeid(exception).name()) + ": " + exception.what());
}

void Debug::LogException(std::exception_ptr exception) { Write(LogType::Exception, DescribeException(exception)); }

std::string DescribeException(std::exception_ptr exception) {
    // Rethrowing a null exception_ptr is undefined, so it is answered first.
    if (!exception) return "Exception: (none)";
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return Demangle(typeid(e).name()) + ": " + e.what();
    } catch (...) {
        // A thrown int, for one, ends here.
        return "Exception: unknown exception";
    }
}

}  // namespace Platform
