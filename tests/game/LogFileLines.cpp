#include "game/LogFileLines.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "kivo/core/logging/LogFileHandler.h"
#include "platform/task/ThreadPool.h"

namespace GameTests {

std::vector<std::string> LogFileLines(std::string_view part, const std::function<void()>& runFrame) {
    using Kivo::Core::Logging::LogFileHandler;
    // The write runs on the shared pool and ends on the main thread. Each frame run here moves
    // the engine's clock, so frames are run only once the pool is idle: one frame then ends the
    // write however loaded the machine is, and timed steps under test do not slip by. A save
    // already in flight ends first, or the new one would return at once with the old file.
    Platform::ThreadPool& pool = Platform::ThreadPool::Shared();
    pool.WaitIdle(60.0);
    const Platform::Task<> write = LogFileHandler::Instance().WriteToDisk();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!write.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
        pool.WaitIdle(5.0);
        if (!write.IsCompleted()) runFrame();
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
