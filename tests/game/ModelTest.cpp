/*
 * Reads back what a run left behind: lines of the log file, a vendor's call log as JSON, and texts
 * from the captured console. The log is first written out, which takes frames, while the other two
 * are read as they stand.
 */
#include "game/ModelTest.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "kivo/core/logging/LogFileHandler.h"
#include "platform/vendors/VendorSettings.h"

namespace GameTests {

std::vector<std::string> ModelTest::LogLines(std::string_view part) {
    using Kivo::Core::Logging::LogFileHandler;
    const Platform::Task<> write = LogFileHandler::Instance().WriteToDisk();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!write.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
        // The write can need the main thread to finish, so sleeping without running frames could
        // use up the whole minute.
        RunFrames(1);
        if (!write.IsCompleted()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(write.IsCompleted()) << "the log was not written";
    std::vector<std::string> lines;
    std::ifstream in(LogFileHandler::LogPath());
    std::string line;
    while (std::getline(in, line))
        if (line.find(part) != std::string::npos) lines.push_back(line);
    return lines;
}

std::vector<nlohmann::json> ModelTest::VendorCalls(std::string_view role) const {
    std::vector<nlohmann::json> calls;
    std::ifstream in(Platform::Vendors::VendorSettings::CallLogPath(role));
    std::string line;
    // Each line is parsed as a JSON text of its own; an empty one is skipped because parse would
    // throw on it.
    while (std::getline(in, line))
        if (!line.empty()) calls.push_back(nlohmann::json::parse(line));
    return calls;
}

std::vector<std::string> ModelTest::ConsoleLines(std::string_view part) const {
    std::vector<std::string> lines;
    for (const auto& message : console.Matching(part)) lines.push_back(message.text);
    return lines;
}

}  // namespace GameTests
