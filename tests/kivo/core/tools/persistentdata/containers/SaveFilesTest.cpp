/*
 * Tests the replacement of a save file through a temporary file and a backup, with a fault
 * injected at one step after another. A table gives, for each failing step, the files left behind
 * and the backup after the next good save. The rows are run against the bare writer, which throws,
 * and against DiskContainer, which turns the failure into a false result, removes the temporary
 * file and stays dirty. Saves finish in the background, so the tests call FinishSaves before they
 * look at results or files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../PersistentDataTestSupport.h"
#include "kivo/core/tools/persistentdata/containers/DiskContainer.h"
#include "kivo/core/tools/persistentdata/containers/SaveFiles.h"
#include "platform/io/FileSystemFaults.h"
#include "platform/object/Exceptions.h"

namespace {

namespace fs = std::filesystem;
using Kivo::Core::Tools::PersistentData::Containers::DiskContainer;
using Kivo::Core::Tools::PersistentData::Containers::SaveFiles;
using Platform::IO::FileOperation;
using Platform::IO::FileSystemFaults;
using Text = std::optional<std::string>;

// Eight characters long: the row with a failing write expects the first four, "NEW-", to be left
// in the temporary file.
constexpr const char* NewText = "NEW-TEXT";

// The three files of one value.
struct Files {
    Text save;
    Text backup;
    Text temp;
    bool operator==(const Files&) const = default;
};

// Found by GoogleTest through the argument's namespace, so a failed comparison shows all three
// files. An empty file prints as "" and an absent one as missing.
void PrintTo(const Files& files, std::ostream* out) {
    auto show = [](const Text& text) { return text ? "\"" + *text + "\"" : std::string("missing"); };
    *out << "{save " << show(files.save) << ", backup " << show(files.backup) << ", temp " << show(files.temp) << "}";
}

// One row of the fault table: the operation and path ending that pick the step to fail, and the
// files expected afterwards.
struct WriteCase {
    const char* step;
    FileOperation operation;
    // For a move this is the ending of the source path: ".sav" picks the move to the backup and
    // ".sav.tmp" the move into place.
    const char* pathSuffix;
    // What the failed writer leaves; the save then removes the temporary file.
    Files afterFailure;
    // The backup after the next, successful save.
    Text backupAfterRetry;
    // False for the folder row alone, which has to start with no folder and therefore with no old
    // files.
    bool folderExists = true;
};

// Three different texts, so an expected state shows which file each text came from.
const Files Before{"OLD", "OLDER", "STALE"};

// The rows follow the writer's order, and each state carries on from the one before. At step 5,
// for example, OLD has already moved to the backup, so the save file is missing. The retry then
// has no save file to move and must leave that backup alone, which is why OLD is still there. At
// step 6 the new text is already in place, so the retry moves it to the backup.
const WriteCase WriteCases[] = {
    {"1 creating the folder", FileOperation::CreateDirectory, "kivo_save", {}, std::nullopt, false},
    {"2 deleting the stale temporary file", FileOperation::Delete, ".sav.tmp", {"OLD", "OLDER", "STALE"}, "OLD"},
    {"3 writing the temporary file", FileOperation::Write, ".sav.tmp", {"OLD", "OLDER", "NEW-"}, "OLD"},
    {"3 syncing the temporary file", FileOperation::Sync, ".sav.tmp", {"OLD", "OLDER", NewText}, "OLD"},
    {"4 deleting the old backup", FileOperation::Delete, ".sav.bak", {"OLD", "OLDER", NewText}, "OLD"},
    {"4 moving the save file", FileOperation::Move, ".sav", {"OLD", std::nullopt, NewText}, "OLD"},
    {"5 moving the temporary file", FileOperation::Move, ".sav.tmp", {std::nullopt, "OLD", NewText}, "OLD"},
    {"6 syncing the folder", FileOperation::Sync, "kivo_save", {NewText, "OLD", std::nullopt}, NewText},
};

class SaveFilesTest : public Testing::PersistentDataTest {
protected:
    Files Read(const std::string& key) const {
        return {FileText(SavePath(key)), FileText(BackupPath(key)), FileText(TempPath(key))};
    }

    // Wipes the folder first, so a row does not depend on what the previous row or run left there.
    void Prepare(const std::string& key, const WriteCase& c) {
        fs::remove_all(SaveFolder());
        if (!c.folderExists) return;
        PutFile(SavePath(key), *Before.save);
        PutFile(BackupPath(key), *Before.backup);
        PutFile(TempPath(key), *Before.temp);
    }

    bool Save(DiskContainer<std::string>& container) {
        Platform::Task<bool> save = container.SaveToDisk();
        FinishSaves();
        EXPECT_TRUE(save.IsCompleted());
        // The result is asked for only once the task has completed; an unfinished save counts as
        // false, next to the failed expectation above.
        return save.IsCompleted() && save.GetResult();
    }
};

TEST_F(SaveFilesTest, TheWriterReplacesTheSaveFileThroughTheTemporaryAndTheBackupFile) {
    PutFile(SavePath("k"), "OLD");
    SaveFiles::WriteSaveFiles(SavePath("k"), TempPath("k"), BackupPath("k"), NewText);
    // The temporary file is gone because it was moved onto the save path, not copied.
    EXPECT_EQ(Read("k"), (Files{NewText, "OLD", std::nullopt}));
}

TEST_F(SaveFilesTest, AFailingStepLeavesTheFilesAsItFoundThemAndTheNextSaveRepairs) {
    for (const WriteCase& c : WriteCases) {
        SCOPED_TRACE(c.step);
        const std::string key = "k";

        Prepare(key, c);
        // Arms the first matching operation. First the writer runs alone, to show what it leaves
        // before a container cleans up.
        FileSystemFaults::FailNth(c.operation, 1, c.pathSuffix);
        EXPECT_THROW(SaveFiles::WriteSaveFiles(SavePath(key), TempPath(key), BackupPath(key), NewText),
                     Platform::IOException);
        EXPECT_EQ(Read(key), c.afterFailure);
        // Drops the fault, so the container run below starts with a fresh count.
        FileSystemFaults::Reset();

        Prepare(key, c);
        auto container = std::make_shared<DiskContainer<std::string>>(key, "");
        // Makes the container dirty without reading the old file first.
        container->SetValue(NewText);
        FileSystemFaults::FailNth(c.operation, 1, c.pathSuffix);
        EXPECT_FALSE(Save(*container));
        Files afterSave = c.afterFailure;
        // The container's cleanup removes the temporary file; the save file and the backup must
        // stay as the writer left them.
        afterSave.temp = std::nullopt;
        EXPECT_EQ(Read(key), afterSave);
        EXPECT_TRUE(container->IsDirty());

        // No reset is needed here: the fault was set for the first match and has been used up, so
        // the retry goes through.
        EXPECT_TRUE(Save(*container));
        EXPECT_EQ(Read(key), (Files{NewText, c.backupAfterRetry, std::nullopt}));
        EXPECT_FALSE(container->IsDirty());
    }
    // One line for each row: the container logs its failed save, while the bare writer throws and
    // logs nothing.
    EXPECT_EQ(ConsoleLines("Failed to save disk persistent").size(), std::size(WriteCases));
}

TEST_F(SaveFilesTest, AFailedSaveLogsTheKeyThePathAndTheReason) {
    auto container = std::make_shared<DiskContainer<int>>("score", 0);
    container->SetValue(1);
    // Without further arguments the fault hits the next write, whatever its path.
    FileSystemFaults::FailNth(FileOperation::Write);
    Platform::Task<bool> save = container->SaveToDisk();
    FinishSaves();
    EXPECT_FALSE(save.GetResult());
    std::vector<std::string> errors = ConsoleLines("Failed to save disk persistent");
    ASSERT_EQ(errors.size(), 1u);
    const std::string expected =
        "[Kivo] [DiskContainer] Failed to save disk persistent 'score' to " + SavePath("score") +
        " (DiskContainer->SaveToDisk:";
    EXPECT_TRUE(errors[0].starts_with(expected)) << errors[0];
    // The reason stands on its own line below the heading and names the temporary file, since that
    // is the file being written.
    EXPECT_NE(errors[0].find("\nCould not write '" + TempPath("score") + "': injected fault\n"), std::string::npos)
        << errors[0];
    EXPECT_EQ(InfoLines("DiskContainer"), std::vector<std::string>{});
}

TEST_F(SaveFilesTest, AFailingCleanupAfterAFailedSaveIsSwallowed) {
    auto container = std::make_shared<DiskContainer<int>>("score", 0);
    container->SetValue(3);
    FileSystemFaults::FailNth(FileOperation::Move, 1, ".sav.tmp");
    // There is no stale temporary file yet, so the first matching delete is the cleanup after the
    // failed move, not step 2 of the writer.
    FileSystemFaults::FailNth(FileOperation::Delete, 1, ".sav.tmp");
    Platform::Task<bool> save = container->SaveToDisk();
    FinishSaves();
    EXPECT_FALSE(save.GetResult());
    // Both faults have struck: the text was written in full but neither moved into place nor
    // removed.
    EXPECT_EQ(Read("score"), (Files{std::nullopt, std::nullopt, "3"}));
    EXPECT_EQ(ConsoleLines("Failed to save disk persistent").size(), 1u);

    // The next save meets the leftover at its second step, deletes it and says so. There was no
    // save file before, so no backup appears.
    save = container->SaveToDisk();
    FinishSaves();
    EXPECT_TRUE(save.GetResult());
    EXPECT_EQ(Read("score"), (Files{"3", std::nullopt, std::nullopt}));
    EXPECT_EQ(InfoLines("DiskContainer"),
              (std::vector<std::string>{"Cleaned up existing temp file: " + TempPath("score"), "SAVED score to disk"}));
}

TEST_F(SaveFilesTest, AFailingEncoderFailsOnlyThatSave) {
    auto container = std::make_shared<DiskContainer<int>>("score", 0, nullptr, [](const int& value) -> std::string {
        if (value < 0) throw std::runtime_error("negative");
        return std::to_string(value);
    });
    container->SetValue(-1);
    Platform::Task<bool> save = container->SaveToDisk();
    FinishSaves();
    EXPECT_FALSE(save.GetResult());
    EXPECT_TRUE(container->IsDirty());
    // The encoder runs before any file work, so not even the folder is made.
    EXPECT_FALSE(fs::exists(SaveFolder()));
    EXPECT_EQ(ConsoleLines("negative").size(), 1u);
}

}  // namespace
