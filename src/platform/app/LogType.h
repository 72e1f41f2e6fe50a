#pragma once

namespace Platform {

// The kinds of console messages; the numbers are the engine's.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);

}  // namespace Platform
