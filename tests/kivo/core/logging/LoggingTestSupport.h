#pragma once
// What logging tests look at: the console messages the engine reports, the log file as saved, and
// a way to hold every pool worker so that background work waits.

#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/LogType.h"
#include "platform/object/Event.h"
#include "platform/task/Task.h"
#include "support/ConsoleCapture.h"
#include "support/PlatformTest.h"

namespace Testing {

// One line of the log file: time stamp, category name and message (lines of a multi-line
// message joined with "\n").
struct LogEntry {
    std::string time;
    std::string category;
    std::string message;
    bool operator==(const LogEntry&) const = default;
};

void PrintTo(const LogEntry& entry, std::ostream* out);

struct SavedLog {
    std::string header;
    std::vector<LogEntry> entries;
    // The trim notice at the end of the file, if any.
    std::optional<std::string> notice;
};

// Splits a saved file into header, entries and trim notice.
SavedLog ParseLogFile(const std::string& text);
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

// Holds every worker of the shared pool until released, so work posted meanwhile waits.
class PoolBlocker {
public:
    PoolBlocker();
    ~PoolBlocker();
    void Release();

private:
    struct State;
    std::shared_ptr<State> _state;
};

class LoggingTest : public PlatformTest {
protected:
    void SetUp() override;

    // Routes the engine console into the log, as the load-time entry point does.
    void RouteConsole();
    // Runs frames until the task has finished (a save goes back to the main thread at an Update);
    // fails the test after a minute.
    void Await(const Platform::Task<>& task);
    // Saves the log, waits for the write and reads the file back.
    SavedLog SaveAndRead();
    // The entries of SaveAndRead, without the lines the saves themselves add.
    std::vector<LogEntry> SavedEntries();
};

}  // namespace Testing
