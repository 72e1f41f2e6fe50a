#pragma once
// One line of the run's log file as the log viewer shows it: its time of day, category, domain,
// frame number and message, each none where the line has no such part.

#include <cstdint>
#include <optional>
#include <string>

namespace Kivo::Core::Logging {

enum class LogEntryType : std::uint8_t {
    Structured = 0,    // a parsed log line
    Continuation = 1,  // continues the entry above it (a stack-trace line)
    Unstructured = 2,  // any other line
};

struct LogEntry {
    std::optional<std::string> Time;
    std::optional<std::string> Category;
    std::optional<std::string> Domain;
    std::optional<std::string> FrameCount;
    std::optional<std::string> Message;
    std::optional<std::string> RawLine;
    LogEntryType Type = LogEntryType::Structured;

    bool operator==(const LogEntry&) const = default;
};

}  // namespace Kivo::Core::Logging
