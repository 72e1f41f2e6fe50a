#pragma once
// The run's log file (LogFileHandler) loaded once into memory for the log viewer: its lines are
// indexed by byte offset at load, and a line is decoded and parsed into a LogEntry only when first
// asked for, then cached, so paging through tens of thousands of lines stays cheap. It reads what
// LogFileHandler writes and never writes. Files over MAX_BUFFER_SIZE are refused. The loaded text
// does not follow later changes of the file: Dispose and Initialize again to refresh.
//
// Failures are warnings or an error on the log and a false, empty or zero result; nothing throws.
// Main thread; not for concurrent use.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kivo/core/logging/LogEntry.h"
#include "platform/io/PageBuffer.h"

namespace Kivo::Core::Logging {

class StreamingLogReader {
public:
    static constexpr std::int64_t MAX_BUFFER_SIZE = 134217728;

    StreamingLogReader() = default;
    StreamingLogReader(const StreamingLogReader&) = delete;
    StreamingLogReader& operator=(const StreamingLogReader&) = delete;

    // Loads the file; false (with a warning or an error) when it is already loaded, missing,
    // too large or unreadable.
    bool Initialize(const std::string& path);
    void Dispose();

    int LineCount() const { return static_cast<int>(_lineOffsets.size()); }
    bool IsInitialized() const { return _isInitialized; }
    const std::string& FilePath() const { return _filePath; }
    std::int64_t BufferLength() const { return _bufferLength; }

    // The line's bytes without its terminator; empty for an index outside the lines.
    std::span<const char> GetLineSpan(int lineIndex) const;
    std::string GetLine(int lineIndex) const;
    // Parsed on the first request and cached; the zero entry for an index outside the lines.
    const LogEntry& GetLogEntry(int lineIndex);
    // The entries of lines startLine.. (count cut to the lines there are); empty for a start
    // outside the lines or a count below 1.
    std::vector<LogEntry> GetLogEntries(int startLine, int count);
    LogEntry ParseLine(int lineIndex) const;
    static LogEntry CreateUnstructuredEntry(std::string rawLine);

private:
    void BuildLineIndex();

    Platform::IO::PageBuffer _buffer;
    std::int64_t _bufferLength = 0;
    std::vector<std::int32_t> _lineOffsets;
    std::vector<std::int32_t> _lineLengths;
    // One slot per line, empty until the line is parsed: a slot costs a pointer, not an entry.
    std::vector<std::unique_ptr<LogEntry>> _parsedEntries;
    bool _isInitialized = false;
    std::string _filePath;
};

}  // namespace Kivo::Core::Logging
