#pragma once
// What the tests of the level model and the stored game values share: a fresh engine, the
// console, the lines of the log file and the vendors' call logs.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "support/ConsoleCapture.h"
#include "support/PlatformTest.h"

namespace GameTests {

class ModelTest : public Testing::PlatformTest {
protected:
    // The log file's lines (as written at a focus loss) that contain part, in order.
    std::vector<std::string> LogLines(std::string_view part);
    // The calls the simulated vendor of that role received, in order.
    std::vector<nlohmann::json> VendorCalls(std::string_view role) const;
    // The console's error and warning texts that contain part.
    std::vector<std::string> ConsoleLines(std::string_view part) const;

    Testing::ConsoleCapture console;
};

}  // namespace GameTests
