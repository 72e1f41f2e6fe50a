/*
 * Tests the log file from the format of one line to the files on disk. Logged lines are handed to
 * pool workers, a save writes them to kivo_logs.log, and the handler's start packs the log of the
 * run before into a gzip archive. Tests that depend on timing hold the workers with a PoolBlocker,
 * queue work, and let it go to get a known order. Before a file is read or found absent, the save
 * must be awaited or the pool must have run dry. Several tests block a path with a folder or a
 * file to see that a failure is logged and logging goes on.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "LoggingTestSupport.h"
#include "kivo/core/logging/DomainLogger.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/logging/LogFileHandler.h"
#include "kivo/core/tools/ApplicationFocusChangeHandler.h"
#include "platform/task/ThreadPool.h"
#include "support/AllocationCounter.h"

namespace {

namespace fs = std::filesystem;
using Kivo::Core::Logging::KivoLogger;
using Kivo::Core::Logging::LogCategory;
using Kivo::Core::Logging::LogFileHandler;
using Platform::DateTime;
using Platform::DateTimeKind;
using Testing::ConsoleCapture;
using Testing::LogEntry;
using Testing::PoolBlocker;

// A fixed UTC time, so that whole lines can be compared; it is written with milliseconds and a
// closing Z.
const DateTime SomeTime(2024, 5, 1, 12, 34, 56, 789, DateTimeKind::Utc);

TEST(LogFileHandlerFormat, LineHasTimeCategoryAndMessage) {
    EXPECT_EQ(LogFileHandler::FormatLine(SomeTime, LogCategory::Log, "[Kivo] [GameSession] Level started"),
              "2024-05-01 12:34:56.789Z\t[Log] [Kivo] [GameSession] Level started");
    struct Case {
        int value;
        const char* name;
    };
    // Values 0 to 4 have names; 7 is outside the enum and must give "Unknown" rather than fail.
    const Case cases[] = {{0, "Error"}, {1, "Assert"}, {2, "Warning"}, {3, "Log"}, {4, "Exception"}, {7, "Unknown"}};
    for (const Case& c : cases)
        EXPECT_EQ(LogFileHandler::FormatLine(SomeTime, static_cast<LogCategory>(c.value), "m"),
                  fmt::format("2024-05-01 12:34:56.789Z\t[{}] m", c.name));
}

// The limit counts UTF-16 units, not bytes, and the suffix gives the original length in the same
// units. So 5001 two-byte characters, 10002 bytes, are cut to 5000 characters or 10000 bytes.
TEST(LogFileHandlerFormat, MessagesAreCutAt5000Utf16Units) {
    const std::string prefix = "2024-05-01 12:34:56.789Z\t[Log] ";
    struct Case {
        const char* name;
        std::string message;
        std::string kept;
        std::string suffix;
    };
    const std::string a5000(5000, 'a');
    std::string e5001;
    for (int i = 0; i < 5001; ++i) e5001 += "\xC3\xA9";  // é: 2 bytes, 1 unit
    const std::string emoji = "\xF0\x9F\x98\x80";        // 4 bytes, 2 units
    // In the last case 4999 letters and a two-unit emoji make 5001 units. A cut at 5000 would fall
    // inside the emoji, so it is dropped whole and 4999 letters remain.
    const Case cases[] = {
        {"exactly 5000", a5000, a5000, ""},
        {"5001", a5000 + "b", a5000, "... (truncated, original length: 5001)"},
        {"two-byte characters", e5001, e5001.substr(0, 10000), "... (truncated, original length: 5001)"},
        {"under the cap in units though over it in bytes", e5001.substr(0, 10000), e5001.substr(0, 10000), ""},
        {"a pair is not split", std::string(4999, 'a') + emoji, std::string(4999, 'a'),
         "... (truncated, original length: 5001)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LogFileHandler::FormatLine(SomeTime, LogCategory::Log, c.message), prefix + c.kept + c.suffix)
            << c.name;
}

class LogFileHandlerTest : public Testing::LoggingTest {
protected:
    // These paths are put together here rather than asked of the handler, so a wrong path in the
    // handler makes the tests fail.
    std::string LogDir() const { return (DataDir() / "kivologs").string(); }
    std::string LogFile() const { return LogDir() + "/kivo_logs.log"; }
    std::string PrevFile() const { return LogDir() + "/kivo_logs_prev.gz"; }

    static std::vector<std::string> MessagesWithPrefix(const std::vector<LogEntry>& entries, std::string_view prefix) {
        std::vector<std::string> found;
        for (const LogEntry& e : entries)
            if (e.message.starts_with(prefix)) found.push_back(e.message);
        return found;
    }

    // Runs gunzip on a copy of the archive and returns what it restores.
    std::string Gunzip(const std::string& archive) {
        const std::string copy = (TempDir() / "copy.gz").string();
        const std::string restored = (TempDir() / "restored").string();
        fs::copy_file(archive, copy, fs::copy_options::overwrite_existing);
        // Needs gunzip on the machine, and paths without a single quote, since the shell command
        // wraps them in quotes.
        int status = std::system(fmt::format("gunzip -c '{}' > '{}'", copy, restored).c_str());
        // ASSERT_EQ cannot be used here, because it returns without a value and this method
        // returns a string.
        EXPECT_EQ(status, 0) << "gunzip failed";
        return Testing::ReadFile(restored);
    }
};

// The directory ends with a slash, which the file paths rely on having between folder and name.
TEST_F(LogFileHandlerTest, PathsLieInTheDataFolder) {
    EXPECT_EQ(LogFileHandler::LogDirectory(), DataDir().string() + "/kivologs/");
    EXPECT_EQ(LogFileHandler::LogPath(), DataDir().string() + "/kivologs/kivo_logs.log");
    EXPECT_EQ(LogFileHandler::PrevLogPath(), DataDir().string() + "/kivologs/kivo_logs_prev.gz");
    EXPECT_EQ(KivoLogger::LogFilePath(), LogFileHandler::LogPath());
}

TEST_F(LogFileHandlerTest, FileStartsWithTheHeader) {
    Testing::SavedLog log = SaveAndRead();
    const std::string& header = log.header;
    EXPECT_TRUE(header.starts_with("Start: " + LogFileHandler::StartDateString() +
                                   " (all times are UTC)\nDevice Timezone: (UTC"))
        << header;
    EXPECT_TRUE(header.ends_with("\n\n\n\n"));
    // One line break ends the start line and the four checked above end the header, so it holds
    // just two lines of text.
    EXPECT_EQ(std::count(header.begin(), header.end(), '\n'), 5);
    // A time such as "2024-05-01 12:34:56.789Z" has 24 characters.
    EXPECT_EQ(LogFileHandler::StartDateString().size(), 24u);
    EXPECT_EQ(LogFileHandler::StartDateString().back(), 'Z');
}

TEST_F(LogFileHandlerTest, SaveWritesEveryLineHandedInBeforeIt) {
    KivoLogger::Info("hello");
    // Goes straight to the handler, so it gets no [Kivo] prefix and can carry a category outside
    // the enum.
    LogFileHandler::Instance().HandleLogs("odd", static_cast<LogCategory>(7));
    std::vector<LogEntry> entries = SaveAndRead().entries;
    std::vector<std::string> texts;
    for (const LogEntry& e : entries) texts.push_back("[" + e.category + "] " + e.message);
    // The first log call starts the handler, whose own two lines therefore come before "hello".
    // The save logs its own line before it writes, so that line is already in the file.
    EXPECT_EQ(texts, (std::vector<std::string>{"[Log] [Kivo] LogFileHandler->CreatePreviousLog",
                                               "[Log] [Kivo] LogFileHandler->CreateDirectory", "[Log] [Kivo] hello",
                                               "[Unknown] odd", "[Log] [Kivo] LogFileHandler->SaveLogsToFile"}));
    // The next save has the previous save's report.
    auto saved =
        MessagesWithPrefix(SaveAndRead().entries, "[Kivo] Logs saved to file: " + LogFileHandler::LogPath() + ", ");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(saved[0].ends_with(" KiB"));
}

TEST_F(LogFileHandlerTest, SmallCapTrimsOldestLinesAndTheFileEndsWithTheNotice) {
    LogFileHandler& handler = LogFileHandler::Instance();
    // Set before the numbered lines arrive. Thirty lines of 45 characters come to 1350, far past
    // this cap.
    handler.SetMaxByteSize(100);
    for (int i = 0; i < 30; ++i) KivoLogger::Info(fmt::format("line-{:02}", i));
    Testing::SavedLog log = SaveAndRead();

    ASSERT_TRUE(log.notice.has_value());
    int removed = 0;
    // Reads the number out of the notice; the next check then rebuilds the whole notice from it,
    // so the wording around it counts too.
    ASSERT_EQ(std::sscanf(log.notice->c_str(), "... %d characters removed ...", &removed), 1) << *log.notice;
    EXPECT_EQ(*log.notice, fmt::format("... {} characters removed ...\n\n", removed));
    // Kept are the newest lines, with nothing missing between them.
    std::vector<std::string> kept = MessagesWithPrefix(log.entries, "[Kivo] line-");
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.back(), "[Kivo] line-29");
    // "[Kivo] line-" is 12 characters long, so the rest is the number: "[Kivo] line-27" gives 27.
    int first = std::stoi(kept.front().substr(12));
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i], fmt::format("[Kivo] line-{:02}", first + i));
    // Every line is 24 + 1 + 6 + 14 = 45 characters; the dropped ones are counted.
    EXPECT_GE(removed, first * 45);
    // The bound leaves room for the handler's own lines, but not for the 30 numbered ones had
    // nothing been trimmed.
    EXPECT_LT(log.entries.size(), 12u);
}

TEST_F(LogFileHandlerTest, FirstStartWithoutALogFileMakesNoArchiveAndNoError) {
    ConsoleCapture console;
    RouteConsole();
    SaveAndRead();
    // Without this wait the archive work could still be queued, and the missing file would prove
    // nothing.
    WaitForThreadPool();
    EXPECT_FALSE(fs::exists(PrevFile()));
    EXPECT_TRUE(fs::exists(LogFile()));
    EXPECT_TRUE(console.Messages().empty());
}

TEST_F(LogFileHandlerTest, PreviousLogIsArchivedBeforeTheFirstSaveReplacesIt) {
    std::string previous = "Start: earlier run\n\n\n\n";
    for (int i = 0; i < 20000; ++i) previous += fmt::format("line {} \xC3\xA9 {}\n", i, i * 7919 % 1000);
    fs::create_directories(LogDir());
    Testing::WriteFile(LogFile(), previous);
    Testing::WriteFile(PrevFile(), "an archive from the run before, replaced");

    {
        // The archive and the save are queued together and start together.
        PoolBlocker blocker;
        LogFileHandler::Instance();
        auto saved = LogFileHandler::Instance().SaveLogsToFile();
        // Must come before Await: with the workers still held, the save could not finish and the
        // wait would not end.
        blocker.Release();
        Await(saved);
    }
    WaitForThreadPool();
    ASSERT_TRUE(fs::exists(PrevFile()));
    // Byte equality shows that the save did not overwrite the old log before the archive had taken
    // it, and that the stale archive was replaced.
    EXPECT_EQ(Gunzip(PrevFile()), previous);
    EXPECT_TRUE(Testing::ReadFile(LogFile()).starts_with("Start: " + LogFileHandler::StartDateString()));
}

// A save asked for while another is pending completes at once and writes nothing. Both calls still
// log their SaveLogsToFile line, and SaveAndRead adds the third. Only the first save's report is
// in the file, since the last save reports after writing.
TEST_F(LogFileHandlerTest, TwoSavesStartedTogetherWriteOnce) {
    // Declared outside the block, so the first task can be awaited after the workers are free
    // again.
    Platform::Task<> first, second;
    {
        PoolBlocker blocker;
        first = LogFileHandler::Instance().SaveLogsToFile();
        second = LogFileHandler::Instance().SaveLogsToFile();
        EXPECT_TRUE(second.IsCompleted());
        EXPECT_FALSE(first.IsCompleted());
    }
    Await(first);
    std::vector<LogEntry> entries = SaveAndRead().entries;
    EXPECT_EQ(MessagesWithPrefix(entries, "[Kivo] Logs saved to file: ").size(), 1u);
    EXPECT_EQ(MessagesWithPrefix(entries, "[Kivo] LogFileHandler->SaveLogsToFile").size(), 3u);
}

// If a log call waited for a worker, the loop would hang while the blocker holds them all. The
// count then shows that no queued line was lost.
TEST_F(LogFileHandlerTest, LoggingDoesNotWaitForTheWorkers) {
    LogFileHandler::Instance();
    {
        PoolBlocker blocker;
        for (int i = 0; i < 100; ++i) KivoLogger::Info(fmt::format("queued-{}", i));
    }
    EXPECT_EQ(MessagesWithPrefix(SaveAndRead().entries, "[Kivo] queued-").size(), 100u);
}

TEST_F(LogFileHandlerTest, LinesKeepHandInOrderFromOneThread) {
    for (int i = 0; i < 2000; ++i) KivoLogger::Info(fmt::format("seq-{}", i));
    std::vector<LogEntry> entries = SaveAndRead().entries;
    std::vector<std::string> seq = MessagesWithPrefix(entries, "[Kivo] seq-");
    ASSERT_EQ(seq.size(), 2000u);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(seq[i], fmt::format("[Kivo] seq-{}", i));
    // Times can be compared as text because they have a fixed width and run from year down to
    // millisecond.
    for (std::size_t i = 1; i < entries.size(); ++i) ASSERT_LE(entries[i - 1].time, entries[i].time) << i;
}

TEST_F(LogFileHandlerTest, LinesKeepHandInOrderFromSeveralThreads) {
    constexpr int threads = 4;
    constexpr int perThread = 500;
    // Started here so that the threads do not race to create the handler and its start-up lines
    // come first.
    LogFileHandler::Instance();
    std::vector<std::thread> writers;
    for (int t = 0; t < threads; ++t)
        writers.emplace_back([t] {
            for (int i = 0; i < perThread; ++i) KivoLogger::Info(fmt::format("t{}-{}", t, i));
        });
    for (auto& w : writers) w.join();

    std::vector<LogEntry> entries = SaveAndRead().entries;
    std::map<int, int> next;
    int total = 0;
    for (const LogEntry& e : entries) {
        int t = 0, i = 0;
        // Lines that do not yield both numbers, such as the handler's own, are skipped.
        if (std::sscanf(e.message.c_str(), "[Kivo] t%d-%d", &t, &i) != 2) continue;
        // The map starts each thread at 0, so "t2-0" must come before "t2-1". A gap, a repeat or a
        // swap within one thread fails here; lines of different threads may mix freely.
        ASSERT_EQ(i, next[t]) << "thread " << t << " out of order";
        ++next[t];
        ++total;
    }
    // Catches lines missing at the end of a thread's run, which the order check cannot notice.
    EXPECT_EQ(total, threads * perThread);
    // Times are taken in hand-in order, so the file's times never go back.
    for (std::size_t i = 1; i < entries.size(); ++i) ASSERT_LE(entries[i - 1].time, entries[i].time) << i;
}

TEST_F(LogFileHandlerTest, ReusedHandInSlotsKeepEachLinesOwnText) {
    LogFileHandler::Instance();
    // Bursts held back by the workers fill the slots; each later burst writes over the texts of an
    // earlier one, longer, shorter and far past a slot's kept size.
    const std::vector<std::vector<std::string>> bursts = {
        {"burst-a long first line of the first burst", "burst-b", std::string("burst-c ") + std::string(6000, 'x')},
        {"burst-d", "burst-e a line longer than the one its slot held before", "burst-f"},
        {"burst-g", "burst-h"},
        {"burst-i a line in the slot whose text was let go", "burst-j", "burst-k", "burst-l"},
    };
    std::vector<std::string> expected;
    for (const auto& burst : bursts) {
        {
            PoolBlocker blocker;
            for (const std::string& line : burst) KivoLogger::Info(line);
        }
        // The slots are free again only after the workers have drained the burst, so the next one
        // writes over them.
        WaitForThreadPool();
        for (const std::string& line : burst) expected.push_back("[Kivo] " + line);
    }
    std::vector<std::string> kept = MessagesWithPrefix(SaveAndRead().entries, "[Kivo] burst-");
    ASSERT_EQ(kept.size(), expected.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // The long line has 7 characters of prefix, 8 of "burst-c " and 6000 x, which makes 6015.
        // It is cut to its first 5000 and the suffix gives the full length.
        if (expected[i].size() <= 5000) EXPECT_EQ(kept[i], expected[i]);
        else EXPECT_EQ(kept[i], expected[i].substr(0, 5000) + "... (truncated, original length: 6015)");
    }
}

// The warm-up may allocate; the counted part may not. Buffers have to be reused from then on for
// the count to stay at 0.
TEST_F(LogFileHandlerTest, ASteadyLineAllocatesNothingOnTheThreadThatLogs) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in the sanitized build";
    const Kivo::Core::Logging::DomainLogger logger("GameSession", Platform::Color{1, 1, 1, 1});
    const std::string line = "Item clicked: Mushroom, RemainingBefore: 12 (a text past the small-string size)";
    const auto logBoth = [&] {
        // Making a string_view allocates nothing, so the argument itself adds nothing to the
        // count.
        KivoLogger::Info(std::string_view(line));
        logger.Info(std::string_view(line));
    };
    // Two held bursts grow both sets of hand-in slots, the kept line and the pool's queue.
    for (int burst = 0; burst < 2; ++burst) {
        {
            PoolBlocker blocker;
            for (int i = 0; i < 4; ++i) logBoth();
        }
        WaitForThreadPool();
    }
    ASSERT_TRUE(Testing::AllocationCounter::Start());
    for (int i = 0; i < 20; ++i) {
        logBoth();
        // Draining after each pair keeps the backlog at two lines, below the eight the warm-up
        // made room for. The wait is inside the counted part, so it must not allocate either.
        Platform::ThreadPool::Shared().WaitIdle();
    }
    // Counting stops before the log is read back, as building the entries allocates.
    EXPECT_EQ(Testing::AllocationCounter::Stop(), 0);
    const std::vector<LogEntry> entries = SaveAndRead().entries;
    // Two bursts of 4 and then 20 counted rounds make 28 lines for each logger.
    EXPECT_EQ(MessagesWithPrefix(entries, "[Kivo] Item clicked: Mushroom").size(), 28u);
    EXPECT_EQ(MessagesWithPrefix(entries, "[Kivo] [GameSession] Item clicked: Mushroom").size(), 28u);
}

TEST_F(LogFileHandlerTest, FocusLossSavesAndFocusGainDoesNot) {
    LogFileHandler::Instance();
    KivoLogger::Info("before focus change");
    Kivo::Core::Tools::ApplicationFocusChangeHandler::ApplicationFocusChanged.Invoke(true);
    // The queued work is finished first, so a missing file really means that gaining focus started
    // no save.
    WaitForThreadPool();
    EXPECT_FALSE(fs::exists(LogFile()));

    Kivo::Core::Tools::ApplicationFocusChangeHandler::ApplicationFocusChanged.Invoke(false);
    WaitForThreadPool();
    ASSERT_TRUE(fs::exists(LogFile()));
    auto entries = Testing::ParseLogFile(Testing::ReadFile(LogFile())).entries;
    EXPECT_EQ(MessagesWithPrefix(entries, "[Kivo] before focus change").size(), 1u);
}

TEST_F(LogFileHandlerTest, AFailedSaveKeepsTheLastFileAndTheNextSaveWrites) {
    ConsoleCapture console;
    KivoLogger::Info("first save");
    SaveAndRead();
    const std::string saved = Testing::ReadFile(LogFile());
    // The save writes to a ".tmp" path beside the log, and a folder with something in it now
    // occupies that path.
    fs::create_directories(LogFile() + ".tmp/blocker");  // the write cannot make its file

    KivoLogger::Info("second save");
    Await(LogFileHandler::Instance().SaveLogsToFile());
    // The last good file must be unchanged after the failure, so the save may not touch it until
    // the new content is complete.
    EXPECT_EQ(Testing::ReadFile(LogFile()), saved);
    // The error is logged, not thrown through Await. The 239 is the position the handler reports
    // and has to follow that code.
    auto errors = console.Matching("[Kivo] Failed to save logs to file: " + LogFileHandler::LogPath() +
                                   " (LogFileHandler->SaveLogsToFile:239)\n");
    EXPECT_EQ(errors.size(), 1u);

    fs::remove_all(LogFile() + ".tmp");
    auto entries = SaveAndRead().entries;
    // Exactly one copy: the failed save neither lost the line nor caused it to be written twice.
    EXPECT_EQ(MessagesWithPrefix(entries, "[Kivo] second save").size(), 1u);
}

TEST_F(LogFileHandlerTest, AFailedArchiveIsLoggedAndTheSaveGoesOn) {
    // The archive path is a folder with content, so putting a file in its place fails.
    fs::create_directories(PrevFile() + "/not-empty");  // cannot be replaced
    Testing::WriteFile(LogFile(), "old log");
    ConsoleCapture console;
    Testing::SavedLog log = SaveAndRead();
    auto errors = console.Matching("[Kivo] Failed to create previous log: ");
    ASSERT_EQ(errors.size(), 1u);
    // The 202 is the position that CreatePreviousLog reports and has to follow that code.
    EXPECT_NE(errors[0].text.find(" (LogFileHandler->CreatePreviousLog:202)"), std::string::npos);
    // The failed archive must not stop the save that follows it.
    EXPECT_FALSE(log.entries.empty());
}

TEST_F(LogFileHandlerTest, AFolderThatCannotBeMadeIsLogged) {
    fs::create_directories(DataDir());
    // A plain file with the folder's name makes creating the folder fail. Starting the handler has
    // to report this on the console and not throw.
    Testing::WriteFile(LogDir(), "a file where the folder should be");
    ConsoleCapture console;
    LogFileHandler::Instance();
    auto errors = console.Matching("[Kivo] Failed to create directory ex: ");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(
        errors[0].text.find(" directory: " + LogFileHandler::LogDirectory() + " (LogFileHandler->CreateDirectory:176)"),
        std::string::npos);
    // Lets work queued by the handler end while this test's console capture still exists.
    WaitForThreadPool();
}

}  // namespace
