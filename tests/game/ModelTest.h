#pragma once
// What the tests of the level model and the level record share: a fresh engine, the console and
// the lines of the log file.

#include <string>
#include <string_view>
#include <vector>

#include "game/LogFileLines.h"
#include "support/ConsoleCapture.h"
#include "support/PlatformTest.h"

namespace GameTests {

class ModelTest : public Testing::PlatformTest {
protected:
    // The log file's lines that contain part, in order.
    std::vector<std::string> LogLines(std::string_view part) {
        return LogFileLines(part, [this] { RunFrames(1); });
    }
    // The console's error and warning texts that contain part.
    std::vector<std::string> ConsoleLines(std::string_view part) const {
        std::vector<std::string> lines;
        for (const auto& message : console.Matching(part)) lines.push_back(message.text);
        return lines;
    }

    Testing::ConsoleCapture console;
};

}  // namespace GameTests
