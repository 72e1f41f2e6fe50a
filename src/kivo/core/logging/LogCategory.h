#pragma once

namespace Kivo::Core::Logging {

// The kind of a log line; the numbers are those of the engine console's message kinds.
enum class LogCategory : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// "Error", "Assert", "Warning", "Log", "Exception"; "Unknown" for any other value.
const char* LogCategoryName(LogCategory category);

}  // namespace Kivo::Core::Logging
