#pragma once
// What the stored-value tests share: a fresh engine with clean registries and no armed file
// faults, the save files of a key, the file-only log lines of one domain, and settling saves.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../../logging/LoggingTestSupport.h"

namespace Testing {

class PersistentDataTest : public LoggingTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new engine over the same data folder, with the registries emptied as in a new process.
    void RestartEngine();
    // The focus events and the save schedule, as the load-time entry points install them.
    void InitializeSaving();

    std::string SaveFolder() const;
    std::string SavePath(std::string_view key) const;
    std::string BackupPath(std::string_view key) const { return SavePath(key) + ".bak"; }
    std::string TempPath(std::string_view key) const { return SavePath(key) + ".tmp"; }

    // The file's bytes; none when there is no file.
    static std::optional<std::string> FileText(const std::string& path);
    // Writes the bytes, creating the folders on the way.
    static void PutFile(const std::string& path, const std::string& bytes);

    // The log file's informational lines of the domain, without the "[Kivo] [<domain>] " tags,
    // in order. Runs no frame.
    std::vector<std::string> InfoLines(std::string_view domain);
    // The console error and warning texts that contain part.
    std::vector<std::string> ConsoleLines(std::string_view part) const;

    // Lets the given number of save passes run to their end: each pass's writers finish on the
    // pool and the pass goes on on the main thread at the next frame.
    void FinishSaves(int passes = 1);

    ConsoleCapture console;

private:
    std::vector<LogEntry> LogEntriesWithoutFrames();
};

}  // namespace Testing
