// The log viewer's reader over small files and one the logger itself wrote.

#include "kivo/core/logging/StreamingLogReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/logging/LogFileHandler.h"
#include "support/ConsoleCapture.h"
#include "LoggingTestSupport.h"

namespace {

using Kivo::Core::Logging::LogEntry;
using Kivo::Core::Logging::LogEntryType;
using Kivo::Core::Logging::StreamingLogReader;

class StreamingLogReaderTest : public Testing::LoggingTest {
protected:
    // The temporary stream is closed at the end of its statement, so the bytes are in the file
    // before the path is returned. Calls with the same name overwrite the earlier fixture; a test
    // that needs two files must name them.
    std::string Fixture(const std::string& bytes, const std::string& name = "fixture.log") {
        const std::string path = (TempDir() / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::vector<std::string> Lines(const std::string& bytes) {
        StreamingLogReader reader;
        // EXPECT rather than ASSERT, because ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(reader.Initialize(Fixture(bytes)));
        std::vector<std::string> lines;
        for (int i = 0; i < reader.LineCount(); ++i) lines.push_back(reader.GetLine(i));
        return lines;
    }

    Testing::ConsoleCapture console;
};

TEST_F(StreamingLogReaderTest, LinesEndAtLineFeedsWithoutTheirCarriageReturns) {
    // A final line feed does not open another line, so "a\n\n" has two lines and an empty file
    // none. Exactly one carriage return is removed per line, also from a last line without a line
    // feed: "x\r\r" keeps one.
    const struct {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\nb", {"a", "b"}},
        {"a\n\n", {"a", ""}},
        {"", {}},
        {"\n", {""}},
        {"one\ntwo\r", {"one", "two"}},
        {"x\r\r\ny", {"x\r", "y"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Lines(c.bytes), c.lines) << testing::PrintToString(c.bytes);
}

TEST_F(StreamingLogReaderTest, LinesParseIntoTheirParts) {
    struct Case {
        std::string line;
        LogEntry entry;
    };
    // Builds the expected entry for a line that splits into parts. The raw line is kept whole
    // beside them.
    auto structured = [](std::string time, std::string category, std::optional<std::string> domain,
                         std::optional<std::string> frame, std::string message, std::string raw) {
        return LogEntry{time, category, domain, frame, message, raw, LogEntryType::Structured};
    };
    // Lines that do not split carry their full text as both message and raw line, and the
    // remaining parts stay unset.
    auto other = [](std::string raw, LogEntryType type) { return LogEntry{{}, {}, {}, {}, raw, raw, type}; };
    // The date is cut off and only the time after the space is kept. Following [Kivo], an optional
    // "#12" becomes the frame "12" and the next bracket pair becomes the domain. The [Kivo] pair
    // itself appears in no part.
    const std::string started = "2024-05-01 12:34:56.789Z\t[Log] [Kivo] [GameSession] Level started";
    const std::string frame = "2024-05-01 12:34:56.789Z\t[Log] [Kivo] #12 [D] hi";
    const std::string domainOnly = "2024-05-01 12:34:56.789Z\t[Log] [Kivo] [D]";
    // The second bracket pair is not taken as a domain, and without a third pair the domain stays
    // unset.
    const std::string warning = "2024-05-01 12:34:56.789Z\t[Warning] [A] w - StackTrace:";
    // The unusual rows fix the limits. A time without a space is taken whole, a leading tab or
    // space marks a continuation, and an empty line is unstructured. A line also needs both the
    // tab and two bracket pairs to count as structured.
    const Case cases[] = {
        {started, structured("12:34:56.789Z", "Log", "GameSession", {}, "Level started", started)},
        {frame, structured("12:34:56.789Z", "Log", "D", "12", "hi", frame)},
        {domainOnly, structured("12:34:56.789Z", "Log", "D", {}, "", domainOnly)},
        {warning, structured("12:34:56.789Z", "Warning", {}, {}, "w - StackTrace:", warning)},
        {"short\t[Log] [Kivo] m", structured("short", "Log", {}, {}, "m", "short\t[Log] [Kivo] m")},
        {"\tat X()", other("\tat X()", LogEntryType::Continuation)},
        {" x", other(" x", LogEntryType::Continuation)},
        {"", other("", LogEntryType::Unstructured)},
        {"2024-05-01 12:00:00.000Z\t[Log] only one pair", other("2024-05-01 12:00:00.000Z\t[Log] only one pair",
                                                                 LogEntryType::Unstructured)},
        {"[Log] [Kivo] no tab", other("[Log] [Kivo] no tab", LogEntryType::Unstructured)},
    };
    std::string bytes;
    // One line per case, the empty case included, so that a line's index in the reader is also its
    // index in the table.
    for (const Case& c : cases) bytes += c.line + "\n";
    StreamingLogReader reader;
    ASSERT_TRUE(reader.Initialize(Fixture(bytes)));
    ASSERT_EQ(reader.LineCount(), static_cast<int>(std::size(cases)));
    for (int i = 0; i < reader.LineCount(); ++i) EXPECT_EQ(reader.GetLogEntry(i), cases[i].entry) << cases[i].line;
}

TEST_F(StreamingLogReaderTest, EntriesAreCachedAndRangesCutToTheLines) {
    std::string bytes;
    for (int i = 0; i < 8; ++i) bytes += "2024-05-01 12:00:0" + std::to_string(i) + ".000Z\t[Log] [Kivo] line " +
                                         std::to_string(i) + "\n";
    StreamingLogReader reader;
    ASSERT_TRUE(reader.Initialize(Fixture(bytes)));
    // Comparing addresses, not contents, shows that the second call returns the same stored entry;
    // an equal entry parsed afresh elsewhere would fail.
    const LogEntry* first = &reader.GetLogEntry(6);
    EXPECT_EQ(first, &reader.GetLogEntry(6)) << "parsed once, then the cached slot";

    const struct {
        int start, count;
        std::size_t entries;
    } ranges[] = {{5, 10, 3}, {8, 1, 0}, {-1, 3, 0}, {0, 0, 0}, {0, -2, 0}, {0, 8, 8}, {7, 1, 1}};
    for (const auto& r : ranges) {
        const std::vector<LogEntry> entries = reader.GetLogEntries(r.start, r.count);
        ASSERT_EQ(entries.size(), r.entries) << r.start << "," << r.count;
        for (std::size_t i = 0; i < entries.size(); ++i)
            EXPECT_EQ(entries[i].Message, "line " + std::to_string(r.start + static_cast<int>(i)));
    }
    // Single-line access outside the file gives a default entry or an empty span, so callers get
    // no exception for a bad index.
    for (int outside : {-1, 8}) {
        EXPECT_EQ(reader.GetLogEntry(outside), LogEntry{}) << outside;
        EXPECT_TRUE(reader.GetLineSpan(outside).empty());
    }
}

TEST_F(StreamingLogReaderTest, ASecondLoadWarnsAndKeepsTheFirstUntilDisposed) {
    StreamingLogReader reader;
    ASSERT_TRUE(reader.Initialize(Fixture("first\n", "first.log")));
    // The refusal must leave the loaded file untouched, which the line count and first line below
    // confirm.
    EXPECT_FALSE(reader.Initialize(Fixture("second\nthird\n", "second.log")));
    EXPECT_FALSE(console.Matching("StreamingLogReader already initialized. Call Dispose() first.").empty());
    EXPECT_EQ(reader.LineCount(), 1);
    EXPECT_EQ(reader.GetLine(0), "first");
    // Disposing returns the reader to its unloaded state: queries give empty results, and the same
    // object can load another file.
    reader.Dispose();
    EXPECT_FALSE(reader.IsInitialized());
    EXPECT_EQ(reader.LineCount(), 0);
    EXPECT_EQ(reader.GetLogEntries(0, 1).size(), 0u);
    ASSERT_TRUE(reader.Initialize(Fixture("second\nthird\n", "second.log")));
    EXPECT_EQ(reader.LineCount(), 2);
}

// A failed load reports through its return value and the console, and leaves the reader
// uninitialized.
TEST_F(StreamingLogReaderTest, AMissingFileIsRefusedWithItsPath) {
    StreamingLogReader reader;
    const std::string path = (TempDir() / "none.log").string();
    EXPECT_FALSE(reader.Initialize(path));
    EXPECT_FALSE(console.Matching("StreamingLogReader: File not found: " + path).empty());
    EXPECT_FALSE(reader.IsInitialized());
}

TEST_F(StreamingLogReaderTest, TheLargestFileLoadsAndOneByteMoreIsRefused) {
    const std::filesystem::path path = TempDir() / "big.log";
    {
        // The inner scope and the temporary stream make sure that "head" is written out before the
        // file is resized.
        std::ofstream(path, std::ios::binary) << "head\n";
    }
    // Sparse: the file system stores no zeros.
    std::filesystem::resize_file(path, StreamingLogReader::MAX_BUFFER_SIZE);
    StreamingLogReader reader;
    ASSERT_TRUE(reader.Initialize(path.string()));
    EXPECT_EQ(reader.BufferLength(), StreamingLogReader::MAX_BUFFER_SIZE);
    EXPECT_EQ(reader.GetLine(0), "head");
    // Needed before the next load: a reader that still holds a file would refuse because of that,
    // and the size check would not be tested.
    reader.Dispose();

    std::filesystem::resize_file(path, StreamingLogReader::MAX_BUFFER_SIZE + 1);
    EXPECT_FALSE(reader.Initialize(path.string()));
    // One byte over the limit still prints as 128MB, so the two sizes in the message look alike.
    EXPECT_FALSE(console.Matching("StreamingLogReader: File too large (128MB). Max supported: 128MB").empty());
}

// Ties the writer to the reader: a change to the line format on one side alone shows up here.
TEST_F(StreamingLogReaderTest, TheLoggersOwnFileReadsBackAsStructuredEntries) {
    RouteConsole();
    Kivo::Core::Logging::KivoLogger::Info("Level started", nullptr, std::nullopt, std::string_view("GameSession"));
    Kivo::Core::Logging::KivoLogger::Warning("careful", nullptr, std::string_view("Shop"));
    // Called for the save alone; its parsed result is ignored, since the reader under test opens
    // the same path itself.
    SaveAndRead();
    StreamingLogReader reader;
    ASSERT_TRUE(reader.Initialize(Kivo::Core::Logging::LogFileHandler::LogPath()));
    bool sawInfo = false, sawWarning = false;
    for (int i = 0; i < reader.LineCount(); ++i) {
        const LogEntry& entry = reader.GetLogEntry(i);
        // The file also holds lines that are not entries, such as the header, so those are skipped
        // instead of failing the test.
        if (entry.Type != LogEntryType::Structured) continue;
        ASSERT_TRUE(entry.Time.has_value());
        EXPECT_EQ(entry.Time->size(), std::string("HH:mm:ss.fffZ").size()) << *entry.RawLine;
        // The message must match exactly, so category and domain have to be split off first. Other
        // lines may surround it, hence the flag.
        sawInfo = sawInfo || entry.Message == "Level started";
        sawWarning = sawWarning || entry.Message == "careful";
    }
    EXPECT_TRUE(sawInfo);
    EXPECT_TRUE(sawWarning);
}

}  // namespace
