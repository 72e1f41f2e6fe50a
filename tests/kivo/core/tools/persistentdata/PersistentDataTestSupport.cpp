/*
 * Implements the fixture that keeps process-wide state from leaking between the stored-value
 * tests. The static registries and the injected file faults are cleared at set-up, at tear-down
 * and at each engine restart. Background work is settled by waiting for the thread pool, and the
 * log helpers build on that wait so that they read a finished file.
 */
#include "PersistentDataTestSupport.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "kivo/core/logging/LogFileHandler.h"
#include "kivo/core/tools/ApplicationFocusChangeHandler.h"
#include "kivo/core/tools/persistentdata/PersistentDataAdmin.h"
#include "kivo/core/tools/persistentdata/storage/PersistentStorageAdmin.h"
#include "platform/io/FileSystemFaults.h"

namespace Testing {

namespace {

void ResetStatics() {
    // Faults are static as well; one left armed would break the file access of the next test.
    Platform::IO::FileSystemFaults::Reset();
    Kivo::Core::Tools::PersistentData::Storage::PersistentStorageAdmin::ResetForTests();
    Kivo::Core::Tools::PersistentData::PersistentDataAdmin::ResetForTests();
}

}  // namespace

void PersistentDataTest::SetUp() {
    LoggingTest::SetUp();
    ResetStatics();
}

void PersistentDataTest::TearDown() {
    // Work still running on the pool could touch the registries or files, so it has to end before
    // they are reset.
    WaitForThreadPool();
    ResetStatics();
    LoggingTest::TearDown();
}

void PersistentDataTest::RestartEngine() {
    LoggingTest::RestartEngine();
    // The registries are static and do not belong to the engine, so they are emptied separately.
    // Otherwise values from before the restart could hide what is really read from the files.
    ResetStatics();
}

void PersistentDataTest::InitializeSaving() {
    Kivo::Core::Tools::ApplicationFocusChangeHandler::Initialize();
    Kivo::Core::Tools::PersistentData::Storage::PersistentStorageAdmin::Initialize();
}

std::string PersistentDataTest::SaveFolder() const { return (DataDir() / "kivo_save").string(); }

std::string PersistentDataTest::SavePath(std::string_view key) const {
    return (DataDir() / "kivo_save" / (std::string(key) + ".sav")).string();
}

std::optional<std::string> PersistentDataTest::FileText(const std::string& path) {
    // Binary mode keeps line ends as they are. An existing but empty file gives an empty string,
    // not nullopt.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void PersistentDataTest::PutFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteFile(path, bytes);
}

std::vector<LogEntry> PersistentDataTest::LogEntriesWithoutFrames() {
    using Kivo::Core::Logging::LogFileHandler;
    // Asked from a thread that is not the main thread, the log save needs no frame to end, so the
    // game clock stands still while the log is read.
    WaitForThreadPool();
    Platform::Task<> save;
    // The join makes sure that the task has been assigned before this thread looks at it; the wait
    // that follows lets the write itself finish.
    std::thread([&save] { save = LogFileHandler::Instance().WriteToDisk(); }).join();
    WaitForThreadPool();
    EXPECT_TRUE(save.IsCompleted());
    return ParseLogFile(ReadFile(LogFileHandler::LogPath())).entries;
}

std::vector<std::string> PersistentDataTest::InfoLines(std::string_view domain) {
    // For the domain "DiskContainer", the entry "[Kivo] [DiskContainer] LOADED coins from disk"
    // comes back as "LOADED coins from disk".
    const std::string tag = "[Kivo] [" + std::string(domain) + "] ";
    std::vector<std::string> lines;
    for (const LogEntry& entry : LogEntriesWithoutFrames()) {
        if (entry.category == "Log" && entry.message.starts_with(tag)) lines.push_back(entry.message.substr(tag.size()));
    }
    return lines;
}

std::vector<std::string> PersistentDataTest::ConsoleLines(std::string_view part) const {
    std::vector<std::string> lines;
    for (const ConsoleCapture::Message& message : console.Matching(part)) {
        // Everything except a plain log line is kept, so failed asserts turn up here too.
        if (message.type != Platform::LogType::Log) lines.push_back(message.text);
    }
    return lines;
}

void PersistentDataTest::FinishSaves(int passes) {
    for (int i = 0; i < passes; ++i) {
        // The wait has to come before the frame: in the other order the frame could pass while the
        // writers are still busy, and the save pass would be left unfinished.
        WaitForThreadPool();
        RunFrames(1);
    }
}

}  // namespace Testing
