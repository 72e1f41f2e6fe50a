/*
 * Carries log lines from the threads that log them to one file in three stages: HandleLogs puts a
 * raw copy into _pending, DrainPending formats it into the line queue, and WriteLogFile turns the
 * queue into the file's full text. Pending lines, queue and file have separate mutexes, so a slow
 * disk write does not hold up callers handing in lines. Instance creates the handler first and
 * starts it second. Paths and start date live apart from the handler and are made on demand.
 */
#include "kivo/core/logging/LogFileHandler.h"

#include <fmt/format.h>

#include <cstdlib>
#include <atomic>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <source_location>
#include <utility>

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/tools/ApplicationFocusChangeHandler.h"
#include "kivo/core/utilities/FileUtilities.h"
#include "platform/app/Application.h"
#include "platform/app/Debug.h"
#include "platform/app/Engine.h"
#include "platform/lang/Utf16.h"
#include "platform/object/Exceptions.h"
#include "platform/task/SwitchToMainThreadAwaiter.h"
#include "platform/task/SwitchToThreadPoolAwaiter.h"
#include "platform/task/ThreadPool.h"

namespace Kivo::Core::Logging {

namespace {

// The caller texts of these errors name fixed lines.
constexpr int CreateDirectoryLine = 176;
constexpr int CreatePreviousLogLine = 202;
constexpr int SaveLogsToFileLine = 239;
constexpr std::size_t SlotCapacity = 256;
constexpr std::size_t KeptSlotCapacity = 4096;

const char* ThisFile() { return std::source_location::current().file_name(); }

struct StaticValues {
    std::string startDateString;
    std::string logDirectory;
    std::string logPath;
    std::string prevLogPath;
};

// The directory keeps its closing slash so that file names can be appended directly: with the data
// path "/data" the log is "/data/kivologs/kivo_logs.log". An empty data path leaves the directory
// and both file paths empty, which RequireFolder and ArchivePreviousLog test for.
StaticValues* MakeStatics() {
    auto* v = new StaticValues();
    v->startDateString = Platform::DateTime::UtcNow().ToString(LogFileHandler::DATE_TIME_FORMAT);
    std::string dataPath = Platform::Application::PersistentDataPath();
    if (!dataPath.empty()) {
        v->logDirectory = fmt::format("{}/{}/", dataPath, LogFileHandler::LOG_DIRECTORY_NAME);
        v->logPath = v->logDirectory + std::string(LogFileHandler::LOG_FILE_NAME);
        v->prevLogPath = v->logDirectory + std::string(LogFileHandler::PREV_LOG_FILE_NAME);
    }
    return v;
}

// Made once for the process and never destroyed (worker threads and late loggers use them until
// it ends); only ResetForTests replaces them.
std::mutex staticsCreation;
std::mutex instanceCreation;
std::atomic<const StaticValues*> statics{nullptr};
std::atomic<LogFileHandler*> instance{nullptr};
std::atomic<bool> started{false};

// The second load, under the lock, catches a thread that made the values meanwhile. The release
// store pairs with the acquire loads, so a reader that sees the pointer also sees the filled
// strings.
const StaticValues& Statics() {
    if (const StaticValues* made = statics.load(std::memory_order_acquire)) return *made;
    std::lock_guard lock(staticsCreation);
    if (const StaticValues* made = statics.load(std::memory_order_acquire)) return *made;
    const StaticValues* values = MakeStatics();
    statics.store(values, std::memory_order_release);
    return *values;
}

std::string LocalTimeZoneDisplayName() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC. The sign is taken before labs: -12600 gives '-' and 12600, then 12600 /
    // 3600 = 3 and 1800 / 60 = 30, printed as "UTC-03:30".
    long offset = local.tm_gmtoff;
    char sign = offset < 0 ? '-' : '+';
    offset = std::labs(offset);
    return fmt::format("(UTC{}{:02}:{:02}) {}", sign, offset / 3600, offset % 3600 / 60,
                       local.tm_zone ? local.tm_zone : "");
}

void RequireFolder() {
    if (LogFileHandler::LogDirectory().empty()) throw Platform::IOException("There is no persistent-data folder.");
}

// Writes beside the target and renames over it, so a failed write leaves the last saved file.
void ReplaceFile(const std::string& path, const std::string& text) {
    RequireFolder();
    std::filesystem::create_directories(LogFileHandler::LogDirectory());
    const std::string temporary = path + ".tmp";
    try {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closing flushes the buffered bytes, so the test below also sees an error that shows up
        // only then, and the rename moves a complete file.
        out.close();
        if (!out) throw Platform::IOException(fmt::format("Could not write '{}'.", temporary));
        std::filesystem::rename(temporary, path);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
}

}  // namespace

LogFileHandler* LogFileHandler::ExistingInstance() { return instance.load(std::memory_order_acquire); }

LogFileHandler& LogFileHandler::Instance() {
    LogFileHandler* handler = instance.load(std::memory_order_acquire);
    if (!handler) {
        std::lock_guard lock(instanceCreation);
        handler = instance.load(std::memory_order_acquire);
        if (!handler) {
            handler = new LogFileHandler();
            instance.store(handler, std::memory_order_release);
        }
    }
    // Started after it exists, so the lines its start-up logs reach it.
    if (!started.load(std::memory_order_acquire) && !started.exchange(true)) handler->Start();
    return *handler;
}

void LogFileHandler::ResetForTests() {
    // The pool's work may still reach the handler (and its paths, under the lock).
    Platform::ThreadPool::Shared().WaitIdle(30.0);
    std::scoped_lock lock(instanceCreation, staticsCreation);
    delete instance.exchange(nullptr, std::memory_order_acq_rel);
    delete statics.exchange(nullptr, std::memory_order_acq_rel);
    started.store(false, std::memory_order_release);
}

const std::string& LogFileHandler::StartDateString() { return Statics().startDateString; }
const std::string& LogFileHandler::LogDirectory() { return Statics().logDirectory; }
const std::string& LogFileHandler::LogPath() { return Statics().logPath; }
const std::string& LogFileHandler::PrevLogPath() { return Statics().prevLogPath; }

LogFileHandler::LogFileHandler() : _archiveDone(_archived.get_future().share()) {
    _sessionInfo = fmt::format("Start: {} (all times are UTC)\nDevice Timezone: {}\n\n\n\n", StartDateString(),
                               LocalTimeZoneDisplayName());
}

void LogFileHandler::Start() {
    CreatePreviousLog();
    CreateDirectory();
    Tools::ApplicationFocusChangeHandler::ApplicationFocusChanged.Add(&OnApplicationFocusChanged);
}

void LogFileHandler::CreatePreviousLog() {
    KivoLogger::Method();
    // Runs on the pool so that the first caller of Instance does not wait for compression. The
    // promise can be fulfilled once, which holds because Start runs once per handler; if a failure
    // skipped set_value, saves would block in WriteLogFile.
    Platform::ThreadPool::Shared().Post([this] {
        try {
            ArchivePreviousLog();
        } catch (...) {
            // It reports its own failures; the saves waiting for it must go on regardless.
        }
        _archived.set_value();
    });
}

void LogFileHandler::ArchivePreviousLog() {
    try {
        if (LogPath().empty() || !std::filesystem::exists(LogPath())) return;
        std::filesystem::remove(PrevLogPath());
        std::lock_guard lock(_saveLock);
        Utilities::FileUtilities::CompressFile(LogPath(), PrevLogPath());
    } catch (...) {
        KivoLogger::Error(
            fmt::format("Failed to create previous log: {0}", Platform::DescribeException(std::current_exception())),
            nullptr, std::nullopt, nullptr, CallerLocation{"CreatePreviousLog", ThisFile(), CreatePreviousLogLine});
    }
}

void LogFileHandler::CreateDirectory() {
    KivoLogger::Method();
    try {
        RequireFolder();
        std::filesystem::create_directories(LogDirectory());
    } catch (...) {
        KivoLogger::Error(fmt::format("Failed to create directory ex: {0} directory: {1}",
                                      Platform::DescribeException(std::current_exception()), LogDirectory()),
                          nullptr, std::nullopt, nullptr,
                          CallerLocation{"CreateDirectory", ThisFile(), CreateDirectoryLine});
    }
}

void LogFileHandler::OnApplicationFocusChanged(bool hasFocus) {
    if (!hasFocus) Instance().SaveLogsToFile().Forget();
}

void LogFileHandler::HandleLogs(std::string_view message, LogCategory category) {
    _isDirty.store(true, std::memory_order_relaxed);
    bool schedule;
    {
        std::lock_guard lock(_pendingMutex);
        // A new slot starts with room for an ordinary line, so the lines that follow fit it.
        if (_pending.count == _pending.slots.size()) _pending.slots.emplace_back().message.reserve(SlotCapacity);
        PendingLine& slot = _pending.slots[_pending.count++];
        // Stamped under the lock, so the times follow the hand-in order.
        slot.ticks = Platform::DateTime::UtcNow().Ticks();
        slot.category = category;
        slot.message.assign(message);
        // True for the line that finds no drain scheduled. Lines that follow in a burst find the
        // flag set and post nothing, so 100 quick lines may need a single pool task.
        schedule = !std::exchange(_drainScheduled, true);
    }
    if (schedule) Platform::ThreadPool::Shared().Post([this] { DrainPending(); });
}

// Takes whole batches until none is left. Both the pool task and a save call it; _drainMutex makes
// the second wait until the first has queued its batch, which keeps the lines in order and lets a
// save count on finding them in the queue.
void LogFileHandler::DrainPending() {
    std::lock_guard drain(_drainMutex);
    while (true) {
        {
            std::lock_guard lock(_pendingMutex);
            if (_pending.count == 0) {
                // Cleared under the lock that HandleLogs also takes, so a line added just after
                // this check finds false and schedules a new drain instead of being left behind.
                _drainScheduled = false;
                return;
            }
            // _draining has count 0 here, so _pending becomes empty at once and callers can go on
            // while the batch is formatted outside the lock.
            std::swap(_draining, _pending);
        }
        for (std::size_t i = 0; i < _draining.count; ++i) {
            PendingLine& pending = _draining.slots[i];
            std::string line = FormatLine(Platform::DateTime(pending.ticks, Platform::DateTimeKind::Utc),
                                          pending.category, pending.message);
            // A rare long line (a stack trace) does not keep its slot's memory.
            if (pending.message.capacity() > KeptSlotCapacity) {
                std::string ordinary;
                ordinary.reserve(SlotCapacity);
                pending.message.swap(ordinary);
            }
            std::lock_guard queue(_queueMutex);
            _concurrentMessagesList.Enqueue(std::move(line));
        }
        // The slots stay for reuse; a count left above 0 would be swapped back into _pending and
        // the old lines queued again.
        _draining.count = 0;
    }
}

std::string LogFileHandler::FormatLine(const Platform::DateTime& time, LogCategory category, std::string_view message) {
    constexpr auto maxLength = static_cast<std::size_t>(SINGLE_MESSAGE_MAX_LENGTH);
    std::size_t keptBytes = message.size();
    std::size_t originalLength = 0;
    // A UTF-8 text has at least as many bytes as UTF-16 units, so only long texts need counting.
    if (message.size() > maxLength) {
        // 6000 ASCII letters are 6000 units, so 5000 bytes are kept and the notice says 6000. 2000
        // three-byte characters also take 6000 bytes but are 2000 units, so that message stays
        // whole.
        originalLength = Platform::Utf16::Length(message);
        if (originalLength > maxLength) keptBytes = Platform::Utf16::PrefixBytes(message, maxLength);
    }
    std::string line = time.ToString(DATE_TIME_FORMAT);
    line.reserve(line.size() + keptBytes + 64);
    line.append("\t[").append(LogCategoryName(category)).append("] ").append(message.substr(0, keptBytes));
    if (keptBytes < message.size())
        fmt::format_to(std::back_inserter(line), "... (truncated, original length: {0})", originalLength);
    return line;
}

Platform::Task<> LogFileHandler::SaveLogsToFile() {
    KivoLogger::Method();
    // The dirty test comes first: with nothing to save the exchange is skipped, as it would set
    // _saveInProgress with nobody to clear it.
    if (!_isDirty.load() || _saveInProgress.exchange(true)) co_return;
    Platform::Engine* engine = Platform::Engine::TryInstance();
    // Asked before the switch, since afterwards the code runs on a pool thread. Without an engine
    // there is no return to the main thread.
    const bool backToMainThread = engine && engine->IsMainThread();
    co_await Platform::SwitchToThreadPool();
    try {
        WriteLogFile();
    } catch (...) {
        // WriteLogFile reports what it can; the marks below must be cleared regardless.
    }
    _isDirty.store(false);
    _saveInProgress.store(false);
    if (backToMainThread) co_await Platform::SwitchToMainThread();
}

Platform::Task<> LogFileHandler::WriteToDisk() { return SaveLogsToFile(); }

void LogFileHandler::WriteLogFile() {
    _archiveDone.wait();
    DrainPending();
    const std::string& path = LogPath();
    std::lock_guard lock(_saveLock);
    try {
        // The text is built in full before ReplaceFile starts, so the queue lock is already
        // released when disk work begins.
        ReplaceFile(path, CreateStringFromQueue());
        double kib = static_cast<double>(std::filesystem::file_size(path)) / 1000.0;
        KivoLogger::Info(fmt::format("Logs saved to file: {0}, {1} KiB", path, kib));
    } catch (const std::exception& e) {
        KivoLogger::Error("Failed to save logs to file: " + path, nullptr, std::nullopt, &e,
                          CallerLocation{"SaveLogsToFile", ThisFile(), SaveLogsToFileLine});
    }
}

std::string LogFileHandler::CreateStringFromQueue() {
    std::string text = _sessionInfo;
    std::lock_guard queue(_queueMutex);
    // Count() adds room for the line breaks, which TotalLength leaves out. Lengths are UTF-16
    // units, so non-ASCII text can need more bytes and the string then grows.
    text.reserve(text.size() + static_cast<std::size_t>(_concurrentMessagesList.TotalLength()) +
                 _concurrentMessagesList.Count() + 64);
    _concurrentMessagesList.AppendTo(text);
    return text;
}

// Stores the cap without trimming; a lower cap takes effect at a later check in Enqueue.
void LogFileHandler::SetMaxByteSize(int maxByteSize) {
    std::lock_guard queue(_queueMutex);
    _concurrentMessagesList.SetMaxByteSize(maxByteSize);
}

}  // namespace Kivo::Core::Logging
