/*
 * Stores each line with its length and keeps a running total, so trimming subtracts stored lengths
 * instead of measuring text again.
 */
#include "kivo/core/logging/LogLineQueue.h"

#include <fmt/format.h>

#include "platform/lang/Utf16.h"

namespace Kivo::Core::Logging {

void LogLineQueue::Enqueue(std::string line) {
    auto length = static_cast<std::int64_t>(Platform::Utf16::Length(line));
    _totalLength += length;
    _lines.push_back(Line{std::move(line), length});
    // Tested before the increment, so the 1st, 11th and 21st lines trigger the check.
    if (_truncateIterator % TRUNCATE_INVERSE_RATE == 0) TruncateStackLogsForMaxLength();
    ++_truncateIterator;
}

void LogLineQueue::TruncateStackLogsForMaxLength() {
    std::int64_t total = _totalLength;
    if (total < _maxByteSize) return;
    // With the default cap of 10485760 this is 10485760 - 2097152 = 8388608; the gap keeps the
    // next few lines from causing another trim.
    const std::int64_t target = _maxByteSize - _maxByteSize / 5;
    std::int64_t removed = 0;
    while (total >= target && !_lines.empty()) {
        total -= _lines.front().length;
        removed += _lines.front().length;
        _lines.pop_front();
    }
    _totalLength -= removed;
    _removedCharCount += removed;
}

void LogLineQueue::AppendTo(std::string& text) const {
    for (const Line& line : _lines) text.append(line.text).push_back('\n');
    if (_removedCharCount > 0)
        fmt::format_to(std::back_inserter(text), "... {0} characters removed ...\n\n", _removedCharCount);
}

}  // namespace Kivo::Core::Logging
