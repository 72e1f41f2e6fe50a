/*
 * Gives logging tests a way to save the log, read it back as structured entries, and stall
 * background work. LoggingTest saves through LogFileHandler, runs frames until the write is done,
 * and hands the file's text to ParseLogFile, which cuts it into header, entries and trim notice.
 * SavedEntries then drops the lines that saving itself adds, so tests see only their own messages
 * and those of the setup. PoolBlocker is separate: it parks jobs on the shared pool until it is
 * released or destroyed.
 */
#include "LoggingTestSupport.h"

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <sstream>
#include <thread>

#include "kivo/core/logging/LogFileHandler.h"
#include "kivo/core/logging/LogListener.h"
#include "platform/app/Application.h"
#include "platform/app/Debug.h"
#include "platform/task/ThreadPool.h"

namespace Testing {

using Kivo::Core::Logging::LogFileHandler;

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of LogEntry
// for failure messages to use it.
void PrintTo(const LogEntry& entry, std::ostream* out) {
    *out << "[" << entry.category << "] \"" << entry.message << "\"";
}

namespace {

bool IsDigitAt(std::string_view line, std::size_t i) { return i < line.size() && line[i] >= '0' && line[i] <= '9'; }

// "yyyy-MM-dd HH:mm:ss.fffZ\t[" at the start of the line.
bool IsEntryStart(std::string_view line) {
    // Here 'd' matches any digit and every other character matches itself. The pattern is 26
    // characters long, which ParseLogFile relies on for its offsets.
    static constexpr std::string_view pattern = "dddd-dd-dd dd:dd:dd.dddZ\t[";
    if (line.size() < pattern.size()) return false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == 'd' ? !IsDigitAt(line, i) : line[i] != pattern[i]) return false;
    }
    return true;
}

// Treats a line feed as the end of a line, not as a separator: "a\n\nb\n" gives "a", "" and "b",
// with no empty line after the last one.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

SavedLog ParseLogFile(const std::string& text) {
    SavedLog log;
    // The first run of four line feeds ends the header, so later blank lines inside messages do no
    // harm. Text without such a run yields an empty log.
    std::size_t headerEnd = text.find("\n\n\n\n");
    if (headerEnd == std::string::npos) return log;
    log.header = text.substr(0, headerEnd + 4);
    std::string_view body = std::string_view(text).substr(headerEnd + 4);
    // "... N characters removed ...\n\n" closes a trimmed file.
    if (body.ends_with(" characters removed ...\n\n")) {
        // For "kept\n... 12 characters removed ...\n\n" the match is at 4, so the notice starts at
        // 5 and "kept\n" remains as the body. No match means that the notice is the whole body.
        std::size_t noticeStart = body.rfind("\n... ", body.size() - 3);
        noticeStart = noticeStart == std::string_view::npos ? 0 : noticeStart + 1;
        log.notice = std::string(body.substr(noticeStart));
        body = body.substr(0, noticeStart);
    }
    for (const std::string& line : SplitLines(body)) {
        if (IsEntryStart(line)) {
            // The time fills 0 to 23, then come the tab and the bracket, so the category starts at
            // 26. In a "[Log] " line the bracket closes at 29 and the message starts at 31.
            std::size_t close = line.find("] ", 26);
            log.entries.push_back(LogEntry{line.substr(0, 24), line.substr(26, close - 26), line.substr(close + 2)});
        } else if (!log.entries.empty()) {
            // A line without a time stamp continues the entry above it; before the first entry
            // there is nothing to join, and it is dropped.
            log.entries.back().message.append("\n").append(line);
        }
    }
    return log;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Shared with the posted jobs, so the mutex and condition outlive the blocker if a job is still
// waking up when it is destroyed.
struct PoolBlocker::State {
    std::mutex mutex;
    std::condition_variable released;
    bool open = false;
};

PoolBlocker::PoolBlocker() : _state(std::make_shared<State>()) {
    auto& pool = Platform::ThreadPool::Shared();
    for (std::size_t i = 0; i < pool.WorkerCount(); ++i) {
        pool.Post([state = _state] {
            std::unique_lock lock(state->mutex);
            // The predicate also covers a job that starts only after Release: it finds the flag
            // set and returns without waiting.
            state->released.wait(lock, [&] { return state->open; });
        });
    }
}

PoolBlocker::~PoolBlocker() { Release(); }

void PoolBlocker::Release() {
    {
        // The flag changes under the mutex, so a job cannot test it, miss the notification and
        // then sleep forever.
        std::lock_guard lock(_state->mutex);
        _state->open = true;
    }
    _state->released.notify_all();
}

void LoggingTest::SetUp() {
    PlatformTest::SetUp();
    Platform::Debug::SetEcho(false);
}

void LoggingTest::RouteConsole() { Kivo::Core::Logging::LogListener::Initialize(); }

void LoggingTest::Await(const Platform::Task<>& task) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
        RunFrames(1);
        if (!task.IsCompleted()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // On failure this returns from Await, so GetResult is not called on an unfinished task.
    ASSERT_TRUE(task.IsCompleted()) << "the task did not finish";
    task.GetResult();
}

SavedLog LoggingTest::SaveAndRead() {
    Await(LogFileHandler::Instance().WriteToDisk());
    return ParseLogFile(ReadFile(LogFileHandler::LogPath()));
}

std::vector<LogEntry> LoggingTest::SavedEntries() {
    std::vector<LogEntry> entries;
    for (LogEntry& entry : SaveAndRead().entries) {
        if (entry.message.starts_with("[Kivo] LogFileHandler->") ||
            entry.message.starts_with("[Kivo] Logs saved to file: "))
            continue;
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace Testing
