// The developer tools' log upload and the support report over the log folder of a real run of the
// program: the run's log reaches the peer server inside the archive, with the save data and the
// remote configuration beside it, and the run's log reads back line by line.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/ingame/session/SessionTest.h"
#include "game/main/Game.h"
#include "kivo/core/development/Reporting.h"
#include "kivo/core/logging/LogFileHandler.h"
#include "kivo/core/logging/StreamingLogReader.h"
#include "platform/net/PeerEndpoints.h"
#include "support/ChildProcess.h"
#include "support/ConsoleCapture.h"
#include "support/PeerServer.h"

namespace GameTests {
namespace {

namespace fs = std::filesystem;
using Kivo::Core::Development::Reporting;
using Kivo::Core::Logging::LogEntryType;
using Kivo::Core::Logging::StreamingLogReader;

// The entry's bytes; empty when the archive has none of that name.
std::string ZipEntry(const fs::path& archive, const std::string& name) {
    // A missing archive and a missing entry both come back as an empty string, so a caller that
    // needs to tell them apart must check the upload list first.
    int error = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &error);
    if (!zip) return {};
    std::string bytes;
    zip_stat_t stat;
    // The stat call supplies the uncompressed size, which the buffer must have before the read
    // fills it.
    if (zip_stat(zip, name.c_str(), 0, &stat) == 0) {
        bytes.resize(stat.size);
        if (zip_file_t* file = zip_fopen(zip, name.c_str(), 0)) {
            zip_fread(file, bytes.data(), stat.size);
            zip_fclose(file);
        }
    }
    zip_close(zip);
    return bytes;
}

// Pairs a running game with a local peer server that receives its uploads and reports, and keeps
// the uploaded archives in a folder under the test's temporary directory.
class SendInternalLogsTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
        Platform::PeerEndpoints::SetBaseUrl(peer.BaseUrl());
        peer.Set("reports-dir", (TempDir() / "server").string());
    }
    // A short run of the program; its log comes into this log folder under a name of its own.
    fs::path RunTheProgram() {
        const fs::path data = TempDir() / "run";
        Testing::ChildProcess game(SPYGLADE_PROGRAM, {"--data-dir", data.string(), "--seconds", "3"});
        // Reads the child's output to its end before waiting for it; a child whose output nobody
        // reads could block on a full pipe and never exit.
        while (game.ReadLine(120)) {
        }
        const int status = game.Wait();
        // The exit code means something only after a normal exit, so that is tested first; a run
        // ended by a signal fails here as well.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        const fs::path log = data / "kivologs" / "kivo_logs.log";
        // The new name keeps the run's log apart from kivo_logs.log, which this process writes
        // itself; the archive is expected to hold both.
        fs::copy_file(log, fs::path(Kivo::Core::Logging::LogFileHandler::LogDirectory()) / "spyglade_run.log");
        return log;
    }
    void TearDown() override {
        // The base URL is shared state outside the fixture, so it is reset to keep later tests
        // from calling a server that is gone.
        Platform::PeerEndpoints::ResetForTests();
        SessionTest::TearDown();
    }
    // Joins the server's folder with the name of the upload at that index; at() throws when there
    // is no such upload.
    fs::path Archive(std::size_t index = 0) const { return TempDir() / "server" / peer.Reports().Uploads().at(index).first; }

    Spyglade::Tools::PeerServer peer;
};

TEST_F(SendInternalLogsTest, TheAdminArchiveCarriesTheRunsLogTheSaveDataAndTheRemoteConfigThenAQaReport) {
    const fs::path runLogPath = RunTheProgram();
    Platform::Task<> send = ZuvodoRazidav::Main::Game::SendInternalLogs("level 3 looks wrong", {});
    // Waits for the report as well as the task, since the server may record the report in a
    // different frame from the one in which the task completes.
    RunFramesUntil([&] { return send.IsCompleted() && !peer.Reports().Reports().empty(); }, 3000);
    ASSERT_EQ(peer.Reports().Uploads().size(), 1u);
    const std::string name = peer.Reports().Uploads()[0].first;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(name.rfind("ADMIN_PANEL__", 0), 0u) << name;
    const std::string runLog = ZipEntry(Archive(), "spyglade_run.log");
    EXPECT_NE(runLog.find("[Kivo] ["), std::string::npos) << "the program's own log";
    const std::string extras = ZipEntry(Archive(), "extras.txt");
    EXPECT_EQ(extras.rfind("Save Data:\n", 0), 0u) << extras;
    EXPECT_NE(extras.find("\n\nRemote Config:\n"), std::string::npos) << extras;
    EXPECT_NE(extras.find("level_index"), std::string::npos) << "the dump of the stored values";
    EXPECT_FALSE(ZipEntry(Archive(), "kivo_logs.log").empty());
    ASSERT_EQ(peer.Reports().Reports().size(), 1u);
    const std::string report = peer.Reports().Reports()[0];
    // The report must name the uploaded archive, which is what ties the two together on the
    // server.
    EXPECT_NE(report.find("\"filename\": \"" + name + "\""), std::string::npos) << report;
    EXPECT_NE(report.find("\"type\": \"qa\", \"user_message\": \"level 3 looks wrong\", \"app\": \"ZUVODO_RAZIDAV\""),
              std::string::npos)
        << report;

    // The run's own log, read back line by line.
    StreamingLogReader reader;
    ASSERT_TRUE(reader.Initialize(runLogPath.string()));
    ASSERT_GT(reader.LineCount(), 10);
    int structured = 0;
    bool sawGame = false;
    for (const auto& entry : reader.GetLogEntries(0, reader.LineCount())) {
        // Lines without the structured layout are skipped, because the checks below read the time
        // field, which is dereferenced without a test of its own.
        if (entry.Type != LogEntryType::Structured) continue;
        ++structured;
        EXPECT_EQ(entry.Time->size(), 13u) << *entry.RawLine;
        sawGame = sawGame || entry.Domain.has_value();
    }
    EXPECT_GT(structured, 10);
    EXPECT_TRUE(sawGame);
}

TEST_F(SendInternalLogsTest, AFailedUploadIsLoggedAndNoReportIsSent) {
    peer.Apply("fault PUT /kivogames-stage/ error");
    // Starts capturing before the send, so the failure line can't slip past it.
    Testing::ConsoleCapture console;
    Platform::Task<> send = ZuvodoRazidav::Main::Game::SendInternalLogs("x", {});
    RunFramesUntil([&] { return send.IsCompleted(); }, 3000);
    ASSERT_TRUE(send.IsCompleted());
    // Runs on after completion, so that a report sent late would still be caught by the next
    // check.
    RunFramesSettled(10);
    EXPECT_TRUE(peer.Reports().Reports().empty());
    EXPECT_FALSE(console.Matching("Failed to send logs to server").empty());
}

TEST_F(SendInternalLogsTest, TheSupportReportCarriesTheRunsLogAndTheMessage) {
    RunTheProgram();
    auto send = Reporting::SendUserReport(Reporting::UserMessage("jo@example.com", "The lamp hides"), "Save Data:\n");
    RunFramesUntil([&] { return send.IsCompleted() && !peer.Reports().Reports().empty(); }, 3000);
    ASSERT_TRUE(send.IsCompleted());
    ASSERT_TRUE(send.GetResult().IsSuccess());
    EXPECT_NE(ZipEntry(Archive(), "spyglade_run.log").find("[Kivo] ["), std::string::npos);
    // The extras open with the sender's address and the message, parted by blank lines, and the
    // save data passed as the second argument follows.
    EXPECT_EQ(ZipEntry(Archive(), "extras.txt"), "jo@example.com\n\nThe lamp hides\n\nSave Data:\n");
    // In the JSON report the line breaks are escaped, so the search looks for a backslash followed
    // by n and not for real newlines.
    EXPECT_NE(peer.Reports().Reports()[0].find("\"type\": \"user_report\", \"user_message\": \"jo@example.com\\n\\nThe lamp hides\""),
              std::string::npos);
}

}  // namespace
}  // namespace GameTests
