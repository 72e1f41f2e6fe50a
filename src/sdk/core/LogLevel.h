#pragma once
// The SDK's log levels: a message of a level is written when the current level is at least it.

namespace Velmo::Ostrel::Core {

enum class LogLevel : int { Suppress = 0, Error = 1, Warning = 2, Info = 3, Verbose = 4 };

}  // namespace Velmo::Ostrel::Core
