#pragma once
// The log file's lines that contain a text, once the log has been written (runFrame runs one
// frame: the write ends on the main thread).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace GameTests {

std::vector<std::string> LogFileLines(std::string_view part, const std::function<void()>& runFrame);

}  // namespace GameTests
