#include "game/LogFileLines.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "kivo/core/logging/LogFileHandler.h"

namespace GameTests {

std::vector<std::string> LogFileLines(std::string_view part, const std::function<void()>& runFrame) {
    using Kivo::Core::Logging::LogFileHandler;
    const Platform::Task<> write = LogFileHandler::Instance().WriteToDisk();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!write.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
        runFrame();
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

}  // namespace GameTests
