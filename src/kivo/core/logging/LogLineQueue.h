#pragma once
// The run's formatted log lines, oldest first, kept to about a size cap: on every 10th line added,
// when the kept text has reached the cap, the oldest lines are dropped until it is below 80% of
// the cap. Lengths count UTF-16 code units, line breaks not counted. Not thread-safe: its owner
// guards it.

#include <cstdint>
#include <deque>
#include <string>

namespace Kivo::Core::Logging {

class LogLineQueue {
public:
    static constexpr int TRUNCATE_INVERSE_RATE = 10;
    static constexpr int DEFAULT_MAX_BYTE_SIZE = 0xA00000;

    void Enqueue(std::string line);
    void SetMaxByteSize(int maxByteSize) { _maxByteSize = maxByteSize; }

    // Each line followed by "\n", then, once lines were dropped,
    // "... <count> characters removed ...\n\n".
    void AppendTo(std::string& text) const;

    std::size_t Count() const { return _lines.size(); }
    std::int64_t TotalLength() const { return _totalLength; }
    std::int64_t RemovedCharCount() const { return _removedCharCount; }

private:
    struct Line {
        std::string text;
        std::int64_t length;
    };

    void TruncateStackLogsForMaxLength();

    std::deque<Line> _lines;
    std::int64_t _totalLength = 0;
    std::int64_t _removedCharCount = 0;
    std::int64_t _truncateIterator = 0;
    int _maxByteSize = DEFAULT_MAX_BYTE_SIZE;
};

}  // namespace Kivo::Core::Logging
