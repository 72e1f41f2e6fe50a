/*
 * Exercises the path a log line takes from the engine console or KivoLogger into the saved log
 * file and on to registered error handlers. The fixture routes the console before a test body
 * runs, so tests only write messages and then read the file back through SavedEntries. Two handler
 * doubles stand at the far end: one records what it gets, the other throws. Handlers stay
 * registered after a test ends, so they are held by shared_ptr and must own whatever they touch.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "LoggingTestSupport.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/logging/LogListener.h"
#include "platform/app/Debug.h"
#include "platform/object/Exceptions.h"

namespace {

using Kivo::Core::Logging::IErrorLogHandler;
using Kivo::Core::Logging::KivoLogger;
using Kivo::Core::Logging::LogCategory;
using Kivo::Core::Logging::LogListener;
using Platform::LogType;
using Testing::LogEntry;

// Keeps a copy of each message, because the string_view is only known to be valid during the call.
// The lock lets a test read while another thread logs, and Received returns a copy so that no
// reference escapes it.
class RecordingHandler : public IErrorLogHandler {
public:
    void HandleLogs(std::string_view message) override {
        std::lock_guard lock(_mutex);
        _received.emplace_back(message);
    }
    std::vector<std::string> Received() const {
        std::lock_guard lock(_mutex);
        return _received;
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _received;
};

class FailingHandler : public IErrorLogHandler {
public:
    void HandleLogs(std::string_view) override {
        // Counted before the throw, so failed calls are included.
        ++calls;
        throw std::runtime_error("handler broke");
    }
    int calls = 0;
};

class LogListenerTest : public Testing::LoggingTest {
protected:
    void SetUp() override {
        LoggingTest::SetUp();
        RouteConsole();
    }

    // Saves and parses the log again on each call. The entries are a temporary owned by the loop,
    // so moving them out is fine.
    std::vector<LogEntry> EntriesContaining(std::string_view part) {
        std::vector<LogEntry> found;
        for (LogEntry& e : SavedEntries())
            if (e.message.find(part) != std::string::npos) found.push_back(std::move(e));
        return found;
    }
};

TEST_F(LogListenerTest, ConsoleKindsReachTheFileAndOnlyErrorsReachHandlers) {
    auto handler = std::make_shared<RecordingHandler>();
    KivoLogger::AddLogHandler(handler);
    struct Case {
        LogType type;
        const char* category;
        std::string fileText;
        bool toHandlers;
    };
    // Only the plain Log kind drops the stack trace; the other kinds append " - StackTrace:", a
    // line break and the trace.
    const Case cases[] = {
        {LogType::Log, "Log", "x", false},
        {LogType::Warning, "Warning", "w - StackTrace:\ns", false},
        {LogType::Assert, "Assert", "a - StackTrace:\ns", false},
        {LogType::Error, "Error", "e - StackTrace:\ns", true},
        {LogType::Exception, "Exception", "ex - StackTrace:\ns", true},
    };
    const char* texts[] = {"x", "w", "a", "e", "ex"};
    for (std::size_t i = 0; i < std::size(cases); ++i) Platform::Debug::Write(cases[i].type, texts[i], "s");
    // Written last on purpose: it marks the end of the file, and the five cases sit directly
    // before it.
    KivoLogger::Info("file only");

    std::vector<LogEntry> entries = SavedEntries();
    ASSERT_GE(entries.size(), std::size(cases) + 1);
    std::vector<std::string> expectedToHandlers;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Counts from the end because setup has already logged lines of its own. With 8 entries,
        // the cases are at 2 to 6 and the Info line at 7.
        const LogEntry& entry = entries[entries.size() - std::size(cases) - 1 + i];
        EXPECT_EQ(entry.category, cases[i].category);
        EXPECT_EQ(entry.message, cases[i].fileText);
        if (cases[i].toHandlers) expectedToHandlers.push_back(cases[i].fileText);
    }
    EXPECT_EQ(entries.back().message, "[Kivo] file only");
    EXPECT_EQ(handler->Received(), expectedToHandlers);
}

TEST_F(LogListenerTest, HandlersRunInRegistrationOrderOnTheLoggingThread) {
    // Handlers stay registered for the process, so what they write to must outlive the test.
    auto order = std::make_shared<std::vector<std::string>>();
    struct Named : IErrorLogHandler {
        Named(std::shared_ptr<std::vector<std::string>> order, std::string name)
            : order(std::move(order)), name(std::move(name)) {}
        void HandleLogs(std::string_view) override { order->push_back(name); }
        std::shared_ptr<std::vector<std::string>> order;
        std::string name;
    };
    KivoLogger::AddLogHandler(std::make_shared<Named>(order, "first"));
    KivoLogger::AddLogHandler(std::make_shared<Named>(order, "second"));
    // The order is checked right after this call, with no frames run and no waiting, so the
    // handlers must have run inside it.
    LogListener::HandleLog("direct error", LogCategory::Error);
    EXPECT_EQ(*order, (std::vector<std::string>{"first", "second"}));
}

TEST_F(LogListenerTest, AFailingHandlerIsReportedOnceAndStopsTheLine) {
    auto failing = std::make_shared<FailingHandler>();
    auto later = std::make_shared<RecordingHandler>();
    KivoLogger::AddLogHandler(failing);
    // Registered after the failing handler, so it would receive lines only if the exception did
    // not end the loop over handlers.
    KivoLogger::AddLogHandler(later);

    KivoLogger::Error("original");  // would recurse without end if the report were reported again

    std::vector<LogEntry> originals = EntriesContaining("original");
    // The text occurs twice: in the line itself and in the report that quotes the whole line.
    ASSERT_EQ(originals.size(), 2u);
    EXPECT_EQ(originals[0].category, "Error");
    EXPECT_TRUE(originals[0].message.starts_with("[Kivo] original ("));
    EXPECT_EQ(originals[1].category, "Error");
    // The report has an empty stack trace, so its message ends with the line break after
    // "StackTrace:".
    EXPECT_EQ(originals[1].message, "Error while handling log: " + originals[0].message + " - StackTrace:\n");
    std::vector<LogEntry> failures = EntriesContaining("handler broke");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].category, "Exception");
    EXPECT_EQ(failures[0].message, "std::runtime_error: handler broke - StackTrace:\n");

    // The failing handler was called for the line and for each report line; nobody looped.
    EXPECT_EQ(failing->calls, 3);
    EXPECT_TRUE(later->Received().empty());
}

TEST_F(LogListenerTest, ANullHandlerIsRefused) {
    EXPECT_THROW(KivoLogger::AddLogHandler(nullptr), Platform::ArgumentException);
}

TEST_F(LogListenerTest, InitializeTwiceRoutesEachMessageOnce) {
    // SetUp has already initialized the listener, so this is the second call. A second
    // subscription would put the warning in the file twice.
    LogListener::Initialize();
    Platform::Debug::LogWarning("once");
    EXPECT_EQ(EntriesContaining("once").size(), 1u);
}

TEST_F(LogListenerTest, InitializeIsTraced) {
    EXPECT_EQ(EntriesContaining("[Kivo] LogListener->Initialize").size(), 1u);
}

}  // namespace
