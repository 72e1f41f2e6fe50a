// Log uploads and reports against the peer server: what the archive holds, what the folder keeps
// afterwards, the size limit, the retry, one upload at a time, and the reports' JSON.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <zip.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "kivo/core/devpanel/DevPanelAdmin.h"
#include "kivo/core/development/Reporting.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/logging/LogFileHandler.h"
#include "kivo/core/utilities/FileUtilities.h"
#include "platform/app/Application.h"
#include "platform/net/PeerEndpoints.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/UserIdentification.h"
#include "support/ConsoleCapture.h"
#include "support/PeerServer.h"
#include "support/PlatformTest.h"

namespace {

using Kivo::Core::Development::Reporting;
using Kivo::Core::DevPanel::DevPanelAdmin;
using Kivo::Core::Logging::LogFileHandler;
namespace fs = std::filesystem;

// Entry name to bytes.
std::map<std::string, std::string> ZipEntries(const fs::path& archive) {
    // An archive that does not open fails the test but still returns an empty map, so a caller's
    // later at() throws instead of reading a default.
    std::map<std::string, std::string> entries;
    int error = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &error);
    if (!zip) {
        ADD_FAILURE() << "cannot open " << archive;
        return entries;
    }
    // The entry count is signed while the index functions take an unsigned index, hence the casts.
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &stat);
        // The buffer takes the entry's uncompressed size, so one read can fill it. If the entry
        // cannot be opened, its bytes stay zeros and a comparison of contents fails.
        std::string bytes(stat.size, '\0');
        zip_file_t* file = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
        if (file) {
            zip_fread(file, bytes.data(), stat.size);
            zip_fclose(file);
        }
        // The name belongs to the open archive and is copied into the key before zip_close. Two
        // entries of the same name would fold into one here, the later winning.
        entries[stat.name] = bytes;
    }
    zip_close(zip);
    return entries;
}

// The members are built before SetUp and destroyed after TearDown, so the server's address is
// ready when SetUp needs it and the server outlives the last request of the test body.
class ReportingUploadTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Platform::PeerEndpoints::SetBaseUrl(peer.BaseUrl());
        // The server stores what it receives in this folder under the archive's name, where the
        // tests open it again.
        peer.Set("reports-dir", (TempDir() / "server").string());
        // The handler is asked for before the line below is logged; the archive test later looks
        // for that line in the packed kivo_logs.log.
        LogFileHandler::Instance();
        Kivo::Core::Logging::KivoLogger::Info("a line of this run");
        // A pending enable: the panel records the outcome messages.
        DevPanelAdmin::Enable();
    }
    void TearDown() override {
        Platform::PeerEndpoints::ResetForTests();
        PlatformTest::TearDown();
    }
    // Uploads go forward only as frames run, so a test cannot simply block on the task. This
    // drives frames until the task ends or 60 seconds of real time have passed. The task is taken
    // by value, so a stored one has to be moved in.
    template <typename T>
    T Finish(Platform::Task<T> task) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < limit) {
            // The screenshot is written on the pool while the upload waits for it in frames of
            // engine time: a frame only once the pool is idle, or a loaded machine's write comes
            // after the upload's clean-up and the picture is left behind.
            WaitForThreadPool();
            RunFrames(1);
            // Leaves real time between frames for work that does not run on this thread, such as
            // the server's answer.
            if (!task.IsCompleted()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }
    // The sources lie in a folder of their own, outside those Leftovers looks into. The name may
    // hold subfolders, as "more/notes.txt" does, which gives two files the same file name. The
    // stream is a temporary, so the bytes are flushed and the file closed before the path is
    // returned.
    std::string File(const std::string& name, const std::string& bytes) {
        const fs::path path = TempDir() / "sources" / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& message : DevPanelAdmin::Messages()) texts.push_back(message.Content);
        return texts;
    }
    // Counts answered PUTs whatever their outcome, so an upload that the server was told to fail
    // still counts as an attempt.
    std::size_t PutCount() const {
        std::size_t count = 0;
        for (const auto& answer : peer.Http().Answers()) count += answer.method == "PUT";
        return count;
    }
    // What the folders hold besides the log files.
    std::vector<std::string> Leftovers() const {
        // The two folders are judged differently: in the log folder everything but the current and
        // the previous log is a leftover, in the persistent data folder only a .zip is, since
        // other files may rightly live there.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(LogFileHandler::LogDirectory())) {
            const std::string name = entry.path().filename().string();
            if (name != "kivo_logs.log" && name != "kivo_logs_prev.gz") names.push_back(name);
        }
        for (const auto& entry : fs::directory_iterator(Platform::Application::PersistentDataPath()))
            if (entry.path().extension() == ".zip") names.push_back(entry.path().filename().string());
        return names;
    }

    Spyglade::Tools::PeerServer peer;
    Testing::ConsoleCapture console;
};

TEST_F(ReportingUploadTest, TheArchiveHoldsTheLogFolderWithTheExtrasScreenshotAndCopiesAndNothingIsLeft) {
    const std::string notes = File("notes.txt", "first notes");
    const std::string sameName = File("more/notes.txt", "second notes");
    // The three extra files cover three paths: a plain copy, a copy whose name is already taken,
    // and a file that does not exist, which is logged and skipped without failing the upload.
    const auto result = Finish(Reporting::UploadLogs("ADMIN_PANEL", {}, true, "Save Data:\nx", {notes, sameName,
                                                     (TempDir() / "none.txt").string()}));
    ASSERT_TRUE(result.IsSuccess());
    const std::string name = result.Value();
    EXPECT_EQ(name.rfind("ADMIN_PANEL__NO_USER_ID__", 0), 0u) << name;
    // Measures from the last double underscore to the end. Without a name part that is the time
    // stamp and the extension, 2 + 17 + 4 = 23 characters; a name part would bring a later double
    // underscore and another length.
    EXPECT_EQ(name.size() - name.rfind("__"), std::string("__yyyyMMdd_HH_mm_ss.zip").size()) << "no name part: " << name;

    ASSERT_EQ(peer.Reports().Uploads().size(), 1u);
    EXPECT_EQ(peer.Reports().Uploads()[0].first, name);
    const std::map<std::string, std::string> entries = ZipEntries(TempDir() / "server" / name);
    EXPECT_EQ(entries.count("kivo_logs.log"), 1u);
    EXPECT_NE(entries.at("kivo_logs.log").find("a line of this run"), std::string::npos) << "written before packing";
    EXPECT_EQ(entries.at("extras.txt"), "Save Data:\nx");
    EXPECT_EQ(entries.at("notes.txt"), "first notes");
    std::size_t copies = 0, pictures = 0;
    for (const auto& [entry, bytes] : entries) {
        // The copy's suffix is not fixed, so it is known by its "notes_" start together with its
        // contents; the contents also show that the first file was not packed twice.
        copies += entry.rfind("notes_", 0) == 0 && bytes == "second notes";
        pictures += entry.ends_with(".png");
        // The archive must pack neither itself nor an earlier one.
        EXPECT_FALSE(entry.ends_with(".zip")) << entry;
    }
    EXPECT_EQ(copies, 1u) << "the second notes.txt under a name of its own";
    EXPECT_EQ(pictures, 1u) << "the screenshot";
    EXPECT_FALSE(console.Matching("Additional file not found, skipping: ").empty());
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(Leftovers().empty()) << Leftovers().front();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Preparing files...", "Sending logs to server...",
                                                    "<color=#00FF00>Logs uploaded successfully!</color>"}));
    EXPECT_FALSE(Reporting::IsSendingLogs());
}

TEST_F(ReportingUploadTest, ThePlayersIdNamesTheArchiveOnlyThroughTheSanitizer) {
    // A stored, verified id is taken as it stands; a tampered store can hold any text.
    Platform::PlayerPrefs::SetString("OST.VelmoID", "../up/one level");
    Platform::PlayerPrefs::SetInt("OST.VelmoIDVerified", 1);
    // The preferences have to be written before this call, which takes the stored id in. The
    // assertion below makes sure the raw text really got that far, or the sanitizer would have
    // nothing to do.
    Velmo::Ostrel::Core::UserIdentification::Instance().CheckID();
    ASSERT_EQ(Velmo::Ostrel::Core::UserIdentification::GetID(), "../up/one level");

    const auto result = Finish(Reporting::UploadLogs("ADMIN_PANEL", {}, false));
    ASSERT_TRUE(result.IsSuccess());
    // The five underscores are the separator's two and three more for "../"; the slash and the
    // space after "up" and "one" give the others.
    EXPECT_EQ(result.Value().rfind("ADMIN_PANEL_____up_one_level__", 0), 0u) << result.Value();
    ASSERT_EQ(peer.Reports().Uploads().size(), 1u);
    EXPECT_EQ(peer.Reports().Uploads()[0].first, result.Value());
    EXPECT_TRUE(fs::exists(TempDir() / "server" / result.Value())) << "kept in the server's folder, not above it";
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(ReportingUploadTest, AFailedUploadIsRetriedWithoutTheFilesOnlyWhenThereWereAny) {
    // The fault holds for each PUT to this path, so the retry fails too and the final result stays
    // a failure.
    peer.Apply("fault PUT /kivogames-stage/ error");
    // Two files give two attempts, not three: the retry drops the whole list at once instead of
    // one file at a time.
    const struct {
        std::vector<std::string> files;
        std::size_t attempts;
    } cases[] = {{{}, 1}, {{File("a.txt", "a"), File("b.txt", "b")}, 2}};
    for (const auto& c : cases) {
        // The server's answers pile up over both cases, so only the difference belongs to this
        // one.
        const std::size_t before = PutCount();
        // Clears the messages of the case before; the panel must then be enabled again, or the
        // outcome message would not be recorded.
        DevPanelAdmin::ResetForTests();
        DevPanelAdmin::Enable();
        const auto result = Finish(Reporting::UploadLogs("ADMIN_PANEL", "qa", false, {}, c.files));
        ASSERT_FALSE(result.IsSuccess());
        EXPECT_EQ(PutCount() - before, c.attempts);
        EXPECT_TRUE(Leftovers().empty());
        EXPECT_EQ(Messages().back(), "<color=#FF0000>Failed to send logs!</color>");
        EXPECT_FALSE(Reporting::IsSendingLogs());
    }
    EXPECT_FALSE(console.Matching("Upload failed with additional files, retrying without them...").empty());
}

TEST_F(ReportingUploadTest, TheLargestArchiveIsSentAndOneByteMoreIsRefused) {
    const fs::path archive = TempDir() / "big.zip";
    // resize_file needs an existing file, so an empty one is made and closed first. Growing it
    // that way spares the test from writing the bytes itself.
    std::ofstream(archive).close();
    fs::resize_file(archive, Reporting::MAX_UPLOAD_HARD_LIMIT);
    EXPECT_TRUE(Finish(Reporting::UploadFile(Reporting::UploadUrl(), archive.string(), "big.zip")));
    ASSERT_EQ(peer.Reports().Uploads().size(), 1u);
    EXPECT_EQ(peer.Reports().Uploads()[0].second, static_cast<std::size_t>(Reporting::MAX_UPLOAD_HARD_LIMIT));

    fs::resize_file(archive, Reporting::MAX_UPLOAD_HARD_LIMIT + 1);
    EXPECT_FALSE(Finish(Reporting::UploadFile(Reporting::UploadUrl(), archive.string(), "big.zip")));
    // The count is still 1, so the oversized archive never arrived at the server. The missing file
    // below is a plain false as well, told apart only by its console line.
    EXPECT_EQ(peer.Reports().Uploads().size(), 1u);
    EXPECT_FALSE(console.Matching("File size exceeds hard limit, skipping.").empty());
    EXPECT_FALSE(Finish(Reporting::UploadFile(Reporting::UploadUrl(), (TempDir() / "none.zip").string(), "none.zip")));
    EXPECT_FALSE(console.Matching("File not found: ").empty());
}

TEST_F(ReportingUploadTest, ASecondUploadStartedMeanwhileIsRefusedAndTakesNothingFromTheFirst) {
    // Started but not yet driven: the task is held while the second upload is tried, so the flag
    // must already be set by the call itself.
    Platform::Task<Kivo::Core::Types::Result<std::string>> first =
        Reporting::UploadLogs("ADMIN_PANEL", "first", true, "first extras");
    EXPECT_TRUE(Reporting::IsSendingLogs()) << "taken before the screenshot";
    const auto second = Finish(Reporting::UploadLogs("USER_MESSAGE", "second", false, "second extras"));
    EXPECT_FALSE(second.IsSuccess());
    const auto done = Finish(std::move(first));
    ASSERT_TRUE(done.IsSuccess());
    // Both uploads bring extras, and these are packed under the fixed name extras.txt. A refused
    // upload that had written its own first would show up here as "second extras".
    EXPECT_EQ(ZipEntries(TempDir() / "server" / done.Value()).at("extras.txt"), "first extras");
    EXPECT_EQ(peer.Reports().Uploads().size(), 1u);
    EXPECT_FALSE(Reporting::IsSendingLogs());
    EXPECT_TRUE(Finish(Reporting::UploadLogs("ADMIN_PANEL", {}, false)).IsSuccess()) << "free again";
}

TEST_F(ReportingUploadTest, AUserReportSendsItsMessageAndAFailedReportKeepsTheUploadsSuccess) {
    // Only the report's POST fails; the archive goes up by PUT and is untouched by the fault.
    peer.Apply("fault POST /prod/reporting error");
    const auto result = Finish(Reporting::SendUserReport(Reporting::UserMessage("jo@example.com", "It\x01 hides"), ""));
    ASSERT_TRUE(result.IsSuccess());
    // The contact becomes the name part of the archive, sanitized: the @ is dropped and the dot
    // becomes an underscore.
    EXPECT_NE(result.Value().find("__joexample_com.zip"), std::string::npos);
    // The extras keep the contact and the control character as they were typed. The two line
    // breaks at the end are there even though the second argument is empty.
    EXPECT_EQ(ZipEntries(TempDir() / "server" / result.Value()).at("extras.txt"), "jo@example.com\n\nIt\x01 hides\n\n");
    peer.Apply("clear /prod/reporting");
    ASSERT_TRUE(Finish(Reporting::CreateReport("a.zip", "user_report", "It\x01 \x1F hides\n")).IsSuccess());
    // Only the report sent after the fault was cleared is recorded, which is why index 0 is the
    // right one below.
    ASSERT_EQ(peer.Reports().Reports().size(), 1u);
    const nlohmann::json report = nlohmann::json::parse(peer.Reports().Reports()[0]);
    EXPECT_EQ(report["user_message"], "It\x01 \x1F hides\n") << "every control character escaped";
    // Parsing shows that the text survives the round trip; this looks at the raw JSON to pin the
    // form as well: four digits with capital hex letters for control characters, and the short
    // form for a line break.
    EXPECT_NE(peer.Reports().Reports()[0].find("\\u0001 \\u001F hides\\n"), std::string::npos);
}

TEST_F(ReportingUploadTest, EndpointsOffTheDeviceOverPlainHttpAreRefused) {
    Platform::PeerEndpoints::SetBaseUrl("http://reports.example.com");
    EXPECT_FALSE(Finish(Reporting::CreateReport("a.zip", "qa", "x")).IsSuccess());
    EXPECT_FALSE(Finish(Reporting::UploadLogs("ADMIN_PANEL", {}, false)).IsSuccess());
    EXPECT_TRUE(peer.Http().Answers().empty());
    // Both calls would also fail if the host were merely unreachable. This line is what shows that
    // the endpoint was turned down.
    EXPECT_FALSE(console.Matching("Endpoint refused").empty());
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(ReportingUploadTest, SameNamedCopiesInOneSecondEachGetANameOfTheirOwn) {
    const fs::path folder = TempDir() / "logs";
    fs::create_directories(folder);
    const std::string source = File("shot.jpg", "x");
    std::vector<std::string> destinations;
    // The first copy keeps the source's name. The second and third both find it taken, most likely
    // within the same second, so a suffix made of the time to the second alone would give them the
    // same name.
    for (int i = 0; i < 3; ++i) {
        destinations.push_back(Finish(Reporting::TryCopySingleFile(source, folder.string())));
        // An empty path is how a failed copy is reported.
        ASSERT_FALSE(destinations.back().empty());
    }
    EXPECT_EQ(fs::path(destinations[0]).filename(), "shot.jpg");
    EXPECT_NE(destinations[1], destinations[2]);
    for (const std::string& destination : destinations) EXPECT_TRUE(fs::exists(destination)) << destination;
    // Deletes by the returned paths, so the folder is empty only if those were the real
    // destinations.
    Reporting::DeleteCopiedFiles(destinations);
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(ReportingUploadTest, ZipFilesNamesEntriesByFileNameAndSkipsMissingOnes) {
    const std::string a = File("a.txt", "A"), b = File("deep/b.txt", "B");
    const std::string archive = (TempDir() / "out.zip").string();
    const auto result = Finish(Kivo::Core::Utilities::FileUtilities::ZipFiles({a, (TempDir() / "gone").string(), b}, archive));
    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(result.Value(), archive);
    // The missing file in the middle does not stop the one after it, and "deep/b.txt" loses its
    // folder.
    EXPECT_EQ(ZipEntries(archive), (std::map<std::string, std::string>{{"a.txt", "A"}, {"b.txt", "B"}}));
    EXPECT_FALSE(console.Matching("File not found: " + (TempDir() / "gone").string()).empty());
    // The folder of the archive does not exist and is not created, so the call fails and leaves
    // nothing behind.
    const auto failed = Finish(Kivo::Core::Utilities::FileUtilities::ZipFiles({a}, (TempDir() / "no/dir/out.zip").string()));
    EXPECT_FALSE(failed.IsSuccess());
    EXPECT_FALSE(fs::exists(TempDir() / "no/dir/out.zip"));
}

// Encoding goes byte by byte over the UTF-8 text, so one umlaut gives two groups, %C3%B6. A slash
// is encoded too, which keeps the name a single path segment, and so is the question mark, which
// would otherwise begin the query.
TEST(ReportingUrlTest, ArchiveNamesArePercentEncodedInTheUploadAddress) {
    const struct {
        const char* name;
        const char* encoded;
    } cases[] = {{"A_b-1.zip", "A_b-1.zip"}, {"J\xC3\xB6rg.zip", "J%C3%B6rg.zip"}, {"a b/c?.zip", "a%20b%2Fc%3F.zip"}};
    for (const auto& c : cases) EXPECT_EQ(Reporting::PercentEncoded(c.name), c.encoded) << c.name;
}

}  // namespace
