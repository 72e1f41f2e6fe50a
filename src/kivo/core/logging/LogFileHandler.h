#pragma once
// The run's log file. Lines handed in are stamped with the UTC time at once and formatted and
// queued in hand-in order by one consumer on the thread pool; the caller never waits for
// formatting or the disk. The kept text is bounded by dropping the oldest lines. The whole file is
// rewritten when the app loses focus and on request; at start-up the previous run's file is
// compressed into a gzip archive beside it. Made on first use; lives for the whole process.

#include <atomic>
#include <cstdint>
#include <future>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "kivo/core/logging/LogCategory.h"
#include "kivo/core/logging/LogLineQueue.h"
#include "platform/lang/DateTime.h"
#include "platform/task/Task.h"

namespace Kivo::Core::Logging {

class LogFileHandler {
public:
    static constexpr int TRUNCATE_INVERSE_RATE = LogLineQueue::TRUNCATE_INVERSE_RATE;
    static constexpr int DEFAULT_MAX_BYTE_SIZE = LogLineQueue::DEFAULT_MAX_BYTE_SIZE;
    static constexpr int SINGLE_MESSAGE_MAX_LENGTH = 5000;
    static constexpr std::string_view LOG_DIRECTORY_NAME = "kivologs";
    static constexpr std::string_view LOG_FILE_NAME = "kivo_logs.log";
    static constexpr std::string_view PREV_LOG_FILE_NAME = "kivo_logs_prev.gz";
    // The Z is a literal letter: the times are UTC.
    static constexpr std::string_view DATE_TIME_FORMAT = "yyyy-MM-dd HH:mm:ss.fffZ";

    // The first call makes the handler: it archives the previous log, creates the folder and
    // subscribes to focus changes.
    static LogFileHandler& Instance();
    // The handler when one was made, else nullptr.
    static LogFileHandler* ExistingInstance();

    // Fixed when first asked for. Without a persistent-data folder the paths are empty and every
    // file operation fails with a logged error; the lines stay in memory.
    static const std::string& StartDateString();
    static const std::string& LogDirectory();
    static const std::string& LogPath();
    static const std::string& PrevLogPath();

    // A new handler and paths at the next use, for the data folder of the engine then running: a
    // fresh process's state (tests run many in one process). Nothing may be writing meanwhile.
    static void ResetForTests();

    // Marks the log dirty and queues a copy of the line; returns at once. Once the hand-in slots
    // have grown to a burst's size, a line allocates nothing on the calling thread.
    void HandleLogs(std::string_view message, LogCategory category);

    // Writes the header, every kept line and the trim notice to LogPath, replacing the file. The
    // file holds every line handed in before the call. The write runs on the thread pool; a caller
    // on the main thread goes on there, at the Update phase after the write. Completes at once when
    // nothing is to be done or a save is already running (it does not wait for that save).
    Platform::Task<> SaveLogsToFile();
    // SaveLogsToFile, for callers outside the type.
    Platform::Task<> WriteToDisk();

    void SetMaxByteSize(int maxByteSize);

    // "<time>\t[<category>] <message>"; a message longer than 5000 UTF-16 units keeps its first
    // 5000 and ends with "... (truncated, original length: <N>)".
    static std::string FormatLine(const Platform::DateTime& time, LogCategory category, std::string_view message);

private:
    struct PendingLine {
        std::int64_t ticks = 0;
        LogCategory category = LogCategory::Log;
        std::string message;
    };
    // Lines in hand-in order. Slots past count keep their text's capacity for the next lines.
    struct PendingLines {
        std::vector<PendingLine> slots;
        std::size_t count = 0;
    };

    LogFileHandler();
    void Start();
    void CreatePreviousLog();
    void ArchivePreviousLog();
    void CreateDirectory();
    static void OnApplicationFocusChanged(bool hasFocus);
    void DrainPending();
    void WriteLogFile();
    std::string CreateStringFromQueue();

    // Held while the log file is written or the previous log is archived.
    std::mutex _saveLock;

    // Lines handed in and not yet formatted. The consumer swaps them with its own, so both sets of
    // slots are reused in turn.
    std::mutex _pendingMutex;
    PendingLines _pending;
    bool _drainScheduled = false;

    // Held by the one consumer that formats and queues lines.
    std::mutex _drainMutex;
    PendingLines _draining;

    std::mutex _queueMutex;
    LogLineQueue _concurrentMessagesList;

    std::atomic<bool> _isDirty{false};
    std::atomic<bool> _saveInProgress{false};
    std::string _sessionInfo;

    // Completed once the previous log is archived (or there was none); the first save waits for it,
    // so it cannot replace the old file before the old file is archived.
    std::promise<void> _archived;
    std::shared_future<void> _archiveDone;
};

}  // namespace Kivo::Core::Logging
