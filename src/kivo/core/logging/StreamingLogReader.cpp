/*
 * Loads a whole log file into one buffer, splits it into lines by offset and length, and turns a
 * line into a LogEntry when it is first asked for. Initialize fills the buffer, lets
 * BuildLineIndex record where the lines lie, sizes the entry cache to match and sets the flag
 * last. The line getters check that flag and the index range, then work on the shared buffer
 * through GetLineSpan. GetLogEntry fills the cache by way of ParseLine, and GetLogEntries pages
 * through GetLogEntry. Dispose ends the life of every span and entry reference handed out, and
 * must come before a second load.
 */
#include "kivo/core/logging/StreamingLogReader.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <source_location>

#include "kivo/core/logging/KivoLogger.h"
#include "platform/io/File.h"
#include "platform/lang/Utf16.h"

namespace Kivo::Core::Logging {

namespace {

constexpr int InitializeFailureLine = 113;
// "yyyy-MM-dd " before the time of day.
constexpr std::size_t DatePrefixLength = 11;
// A guess of the bytes per line, so that the index rarely grows while it is built.
constexpr std::int64_t TypicalLineBytes = 96;

std::string_view TrimStartBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return text;
}

// Shared by all readers and never destroyed before program exit, so GetLogEntry can return a
// reference even for an index that has no line.
const LogEntry& ZeroEntry() {
    static const LogEntry zero;
    return zero;
}

}  // namespace

bool StreamingLogReader::Initialize(const std::string& path) {
    if (_isInitialized) {
        KivoLogger::Warning("StreamingLogReader already initialized. Call Dispose() first.");
        return false;
    }
    _filePath = path;
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        KivoLogger::Warning("StreamingLogReader: File not found: " + path);
        return false;
    }
    const std::int64_t length = status.st_size;
    // The limit also keeps each offset and length within the 32-bit integers of the index.
    if (length > MAX_BUFFER_SIZE) {
        KivoLogger::Warning(fmt::format("StreamingLogReader: File too large ({0}MB). Max supported: {1}MB",
                                        length / 1048576, MAX_BUFFER_SIZE / 1048576));
        return false;
    }
    try {
        _buffer = Platform::IO::PageBuffer(static_cast<std::size_t>(length));
        const std::size_t read = Platform::IO::File::ReadShared(path, _buffer.Span());
        if (static_cast<std::int64_t>(read) < length)
            KivoLogger::Warning(fmt::format("StreamingLogReader: Expected {0} bytes, read {1}", length, read));
        // The count actually read, not the size stat reported, bounds the index, so a file that
        // shrank in between yields no lines from unread bytes.
        _bufferLength = static_cast<std::int64_t>(read);
        BuildLineIndex();
        // The cache must have exactly one slot per indexed line, because GetLogEntry checks its
        // index only against LineCount.
        _parsedEntries.resize(_lineOffsets.size());
        _isInitialized = true;
        KivoLogger::Info(fmt::format("StreamingLogReader initialized: {0} lines, {1:.1f}KB", LineCount(),
                                     static_cast<double>(_bufferLength) / 1024.0));
        return true;
    } catch (const std::exception& e) {
        KivoLogger::Error(std::string("StreamingLogReader: Failed to initialize: ") + e.what(), nullptr, std::nullopt,
                          nullptr,
                          CallerLocation{"Initialize", std::source_location::current().file_name(), InitializeFailureLine});
        // Drops whatever was filled before the exception, so that a later Initialize starts from
        // an empty reader.
        Dispose();
        return false;
    }
}

// Splits at '\n' and drops one '\r' before it. The bytes "a\r\nb\n" give the offset and length
// pairs (0, 1) and (3, 1); the final terminator starts no further empty line, while "a\n\n" does
// hold an empty second line.
void StreamingLogReader::BuildLineIndex() {
    _lineOffsets.clear();
    _lineLengths.clear();
    const char* data = _buffer.Data();
    const auto size = static_cast<std::size_t>(_bufferLength);
    _lineOffsets.reserve(static_cast<std::size_t>(_bufferLength / TypicalLineBytes));
    _lineLengths.reserve(_lineOffsets.capacity());
    auto add = [this, data](std::size_t start, std::size_t end) {
        std::size_t length = end - start;
        // The length test comes first: for an empty line at the start of the buffer, end - 1 would
        // lie before the data.
        if (length > 0 && data[end - 1] == '\r') --length;
        _lineOffsets.push_back(static_cast<std::int32_t>(start));
        _lineLengths.push_back(static_cast<std::int32_t>(length));
    };
    std::size_t start = 0;
    while (start < size) {
        const void* found = std::memchr(data + start, '\n', size - start);
        if (!found) break;
        const auto end = static_cast<std::size_t>(static_cast<const char*>(found) - data);
        add(start, end);
        start = end + 1;
    }
    // A last line without a terminator still counts as a line.
    if (start < size) add(start, size);
}

void StreamingLogReader::Dispose() {
    _buffer = {};
    _bufferLength = 0;
    _lineOffsets = {};
    _lineLengths = {};
    // The type is spelled out because a bare {} would select the vector's initializer_list
    // assignment, which has to copy its elements, and a unique_ptr cannot be copied.
    _parsedEntries = std::vector<std::unique_ptr<LogEntry>>();
    _filePath.clear();
    _isInitialized = false;
}

// The span points into the buffer instead of copying, so it must not be used after Dispose.
std::span<const char> StreamingLogReader::GetLineSpan(int lineIndex) const {
    if (!_isInitialized || lineIndex < 0 || lineIndex >= LineCount()) return {};
    const auto index = static_cast<std::size_t>(lineIndex);
    return {_buffer.Data() + _lineOffsets[index], static_cast<std::size_t>(_lineLengths[index])};
}

std::string StreamingLogReader::GetLine(int lineIndex) const {
    const std::span<const char> line = GetLineSpan(lineIndex);
    return std::string(line.data(), line.size());
}

// Each entry is allocated on its own and its slot is not refilled, so the reference stays valid
// through later calls until Dispose or the reader's destruction.
const LogEntry& StreamingLogReader::GetLogEntry(int lineIndex) {
    if (!_isInitialized || lineIndex < 0 || lineIndex >= LineCount()) return ZeroEntry();
    std::unique_ptr<LogEntry>& slot = _parsedEntries[static_cast<std::size_t>(lineIndex)];
    if (!slot) slot = std::make_unique<LogEntry>(ParseLine(lineIndex));
    return *slot;
}

std::vector<LogEntry> StreamingLogReader::GetLogEntries(int startLine, int count) {
    if (!_isInitialized || startLine < 0 || count <= 0 || startLine >= LineCount()) return {};
    // Taking the minimum before adding keeps the sum from overflowing: with 100 lines, startLine
    // 90 and the largest int as count, min gives 10 and end is 100.
    const int end = startLine + std::min(count, LineCount() - startLine);
    std::vector<LogEntry> entries;
    entries.reserve(static_cast<std::size_t>(end - startLine));
    // Going through GetLogEntry fills the cache, so a page shown again is copied without being
    // parsed again.
    for (int line = startLine; line < end; ++line) entries.push_back(GetLogEntry(line));
    return entries;
}

LogEntry StreamingLogReader::CreateUnstructuredEntry(std::string rawLine) {
    LogEntry entry;
    entry.Message = rawLine;
    entry.RawLine = std::move(rawLine);
    entry.Type = LogEntryType::Unstructured;
    return entry;
}

// Expects a time, a tab, two bracketed fields, then an optional "#frame " and an optional
// "[domain]" before the message. For "2024-01-02 10:11:12<tab>[Net][I] #120 [Shop] Bought" it
// gives Time "10:11:12", Category "Net", FrameCount "120", Domain "Shop" and Message "Bought". The
// cache is neither read nor filled here, and an index outside the lines gives an empty
// unstructured entry.
LogEntry StreamingLogReader::ParseLine(int lineIndex) const {
    const std::span<const char> span = GetLineSpan(lineIndex);
    const std::string_view line(span.data(), span.size());
    // Indented lines are sorted out before the search for fields, so one that happens to contain a
    // tab and brackets is still a continuation.
    if (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
        LogEntry entry = CreateUnstructuredEntry(std::string(line));
        entry.Type = LogEntryType::Continuation;
        return entry;
    }
    constexpr auto npos = std::string_view::npos;
    const std::size_t tab = line.find('\t');
    // Each search starts behind the previous hit, and one miss makes all later ones npos, so
    // testing close2 alone shows whether the whole header is there.
    const std::size_t open1 = tab == npos ? npos : line.find('[', tab + 1);
    const std::size_t close1 = open1 == npos ? npos : line.find(']', open1 + 1);
    const std::size_t open2 = close1 == npos ? npos : line.find('[', close1 + 1);
    const std::size_t close2 = open2 == npos ? npos : line.find(']', open2 + 1);
    if (close2 == npos) return CreateUnstructuredEntry(std::string(line));

    LogEntry entry;
    std::string_view time = line.substr(0, tab);
    entry.Category = std::string(line.substr(open1 + 1, close1 - open1 - 1));
    // The text between the second pair of brackets is not copied to a field of its own; it remains
    // available in RawLine.
    std::string_view message = TrimStartBlanks(line.substr(close2 + 1));
    if (!message.empty() && message.front() == '#') {
        const std::size_t blank = message.find(' ');
        // Without a blank after it, a leading '#' word is left in the message.
        if (blank != npos && blank > 0) {
            entry.FrameCount = std::string(message.substr(1, blank - 1));
            message = message.substr(blank + 1);
        }
    }
    if (!message.empty() && message.front() == '[') {
        const std::size_t close = message.find(']');
        if (close != npos && close > 0) {
            entry.Domain = std::string(message.substr(1, close - 1));
            message = TrimStartBlanks(message.substr(close + 1));
        }
    }
    // Only a longer text can hold a date prefix; a bare "10:11:12" has 8 characters and stays
    // whole.
    if (Platform::Utf16::Length(time) > DatePrefixLength)
        time.remove_prefix(Platform::Utf16::PrefixBytes(time, DatePrefixLength));
    entry.Time = std::string(time);
    entry.Message = std::string(message);
    entry.RawLine = std::string(line);
    entry.Type = LogEntryType::Structured;
    return entry;
}

}  // namespace Kivo::Core::Logging
