/*
 * Checks how DiskContainer loads and saves one value per key. The first read tries the save file,
 * then the backup, then the migration fallback, and ends at the default; the result is kept for
 * the life of the container. SetValue marks the container dirty, and SaveToDisk writes only a
 * dirty one, keeping the previous save file as the backup. The fixture supplies the folder, the
 * file helpers and the captured log, and the tests compare whole lists of log lines, so an extra
 * load or save fails them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../PersistentDataTestSupport.h"
#include "kivo/core/tools/persistentdata/containers/DiskContainer.h"
#include "platform/object/Exceptions.h"

namespace {

namespace fs = std::filesystem;
using Kivo::Core::Tools::PersistentData::Containers::DiskContainer;
using Strings = std::vector<std::string>;

class DiskContainerTest : public Testing::PersistentDataTest {
protected:
    template <typename T>
    static std::shared_ptr<DiskContainer<T>> Make(const std::string& key, T defaultValue,
                                                  typename DiskContainer<T>::MigrationFallback fallback = nullptr) {
        // Shared ownership is required, not a convenience: SaveToDisk faults on a container that
        // no shared pointer owns.
        return std::make_shared<DiskContainer<T>>(key, std::move(defaultValue), nullptr, nullptr, std::move(fallback));
    }

    // Runs the save to its end; its result.
    template <typename T>
    bool Save(DiskContainer<T>& container) {
        // The task may still be running when it is returned, so FinishSaves comes before its
        // result is read. The check before GetResult keeps an unfinished save from being asked for
        // one.
        Platform::Task<bool> save = container.SaveToDisk();
        FinishSaves();
        EXPECT_TRUE(save.IsCompleted());
        return save.IsCompleted() && save.GetResult();
    }

    Strings Lines() { return InfoLines("DiskContainer"); }
    Strings LoadErrors() const { return ConsoleLines("Failed to load from"); }
    std::string LoadError(const std::string& path) const {
        // Only the start of the line, up to the place where the error's own text begins; callers
        // therefore compare with starts_with.
        return "[Kivo] [DiskContainer] Failed to load from '" + path + "' (DiskContainer->TryLoadFromFile:";
    }
};

TEST_F(DiskContainerTest, WithNothingStoredTheDefaultIsTakenAndNothingIsWritten) {
    auto container = Make<int>("score", 5);
    EXPECT_EQ(container->Value(), 5);
    EXPECT_FALSE(container->IsDirty());
    // Saving a clean container succeeds without touching the disk, so not even the save folder
    // appears.
    EXPECT_TRUE(Save(*container));
    EXPECT_FALSE(fs::exists(SaveFolder()));
    EXPECT_EQ(Lines(), Strings{"Using default value for 'score' (no valid save file found)"});
}

TEST_F(DiskContainerTest, TheSaveFileComesFirstAndTheBackupIsNotOpened) {
    PutFile(SavePath("score"), "12");
    // This backup can't be decoded, so opening it would leave an error line, and the test expects
    // none.
    PutFile(BackupPath("score"), "not a number");
    auto container = Make<int>("score", 0);
    EXPECT_EQ(container->Value(), 12);
    EXPECT_FALSE(container->IsDirty());
    EXPECT_TRUE(LoadErrors().empty());
    EXPECT_EQ(Lines(), Strings{"LOADED score from disk"});
}

TEST_F(DiskContainerTest, AnUndecodableSaveFileFallsBackToTheBackupAndStaysInPlace) {
    PutFile(SavePath("score"), "abc");
    PutFile(BackupPath("score"), "11");
    auto container = Make<int>("score", 0);
    EXPECT_EQ(container->Value(), 11);
    // A value from the backup isn't dirty, so loading alone never replaces the undecodable save
    // file.
    EXPECT_FALSE(container->IsDirty());
    Strings errors = LoadErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with(LoadError(SavePath("score")))) << errors[0];
    EXPECT_EQ(Lines(), Strings{"LOADED score from BACKUP"});
    EXPECT_EQ(FileText(SavePath("score")), "abc");
    EXPECT_EQ(FileText(BackupPath("score")), "11");
}

TEST_F(DiskContainerTest, AnEmptySaveFileIsEmptyTextButNoInteger) {
    PutFile(SavePath("name"), "");
    PutFile(SavePath("score"), "");
    PutFile(BackupPath("score"), "3");
    // An empty file counts as present: it decodes to an empty string for text, but fails for an
    // int and sends the load on to the backup. That failure gives the single error line.
    EXPECT_EQ(Make<std::string>("name", "default")->Value(), "");
    EXPECT_EQ(Make<int>("score", 0)->Value(), 3);
    EXPECT_EQ(LoadErrors().size(), 1u);
}

TEST_F(DiskContainerTest, WhenBothFilesFailTheDefaultFollowsTwoErrorLines) {
    PutFile(SavePath("score"), "x");
    PutFile(BackupPath("score"), "y");
    auto container = Make<int>("score", 4);
    EXPECT_EQ(container->Value(), 4);
    Strings errors = LoadErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(errors[0].starts_with(LoadError(SavePath("score"))));
    EXPECT_TRUE(errors[1].starts_with(LoadError(BackupPath("score"))));
    EXPECT_EQ(Lines(), Strings{"Using default value for 'score' (no valid save file found)"});
}

TEST_F(DiskContainerTest, TheMigrationFallbackIsAskedOnlyWhenNeitherFileLoads) {
    int asked = 0;
    // The first member of the result says whether a value was found, the second is the value. With
    // false the value is ignored, so "notFound" below gets its default 7 and not 9.
    auto fallback = [&asked]() -> DiskContainer<int>::MigrationResult {
        ++asked;
        return {true, 42};
    };
    PutFile(SavePath("loaded"), "1");
    EXPECT_EQ(Make<int>("loaded", 0, fallback)->Value(), 1);
    EXPECT_EQ(asked, 0);

    auto migrated = Make<int>("migrated", 0, fallback);
    EXPECT_EQ(migrated->Value(), 42);
    // A migrated value is in no save file yet, so it is dirty and the next save will write it.
    EXPECT_TRUE(migrated->IsDirty());
    EXPECT_EQ(asked, 1);

    auto notFound = Make<int>("notFound", 7, [] { return DiskContainer<int>::MigrationResult{false, 9}; });
    EXPECT_EQ(notFound->Value(), 7);
    EXPECT_FALSE(notFound->IsDirty());
    EXPECT_EQ(Lines(), (Strings{"LOADED loaded from disk", "MIGRATED migrated from migration fallback",
                                "Using default value for 'notFound' (no valid save file found)"}));
}

TEST_F(DiskContainerTest, AByteOrderMarkIsReadButNeverWritten) {
    PutFile(SavePath("name"), "\xEF\xBB\xBFh\xC3\xA9");
    // The length is given because the text contains zero bytes. FF FE marks little-endian UTF-16,
    // in which the remaining four bytes are "hi".
    PutFile(SavePath("wide"), std::string("\xFF\xFEh\0i\0", 6));
    auto name = Make<std::string>("name", "");
    EXPECT_EQ(name->Value(), "h\xC3\xA9");
    EXPECT_EQ(Make<std::string>("wide", "")->Value(), "hi");
    // Setting an equal value still marks the container dirty; otherwise the save would write
    // nothing and the mark would stay in the file.
    name->SetValue(name->Value());
    EXPECT_TRUE(Save(*name));
    EXPECT_EQ(FileText(SavePath("name")), "h\xC3\xA9");
}

// A text whose first bytes read as a byte-order mark would lose them, or be read as UTF-16.
TEST_F(DiskContainerTest, ATextThatBeginsLikeAByteOrderMarkLoadsBackWhole) {
    // The starts are the marks of UTF-8, of big-endian UTF-16, and FF FE 00 00, which can be read
    // as little-endian UTF-16 or UTF-32.
    const Strings texts = {"\xEF\xBB\xBFname", "\xFE\xFF\x05x\xEF\xBB\xBF", std::string("\xFF\xFE\0\0", 4)};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string key = "text" + std::to_string(i);
        auto saved = Make<std::string>(key, "");
        saved->SetValue(texts[i]);
        EXPECT_TRUE(Save(*saved));
        // A new container is needed here, as the first would answer from memory without reading
        // the file.
        EXPECT_EQ(Make<std::string>(key, "")->Value(), texts[i]) << key;
    }
}

TEST_F(DiskContainerTest, ASetBeforeAnyReadSkipsTheLoadAndTheSaveKeepsTheOldFileAsBackup) {
    PutFile(SavePath("score"), "1");
    auto container = Make<int>("score", 0);
    // The log below has no LOADED line, so the old value 1 is never decoded; its file is simply
    // kept as the backup.
    container->SetValue(2);
    EXPECT_EQ(container->Value(), 2);
    EXPECT_TRUE(container->IsDirty());
    EXPECT_TRUE(Save(*container));
    EXPECT_FALSE(container->IsDirty());
    EXPECT_EQ(FileText(SavePath("score")), "2");
    EXPECT_EQ(FileText(BackupPath("score")), "1");
    EXPECT_EQ(Lines(), Strings{"SAVED score to disk"});
}

TEST_F(DiskContainerTest, EachFileIsReadAtMostOncePerRun) {
    PutFile(SavePath("score"), "1");
    auto container = Make<int>("score", 0);
    EXPECT_EQ(container->Value(), 1);
    // A change to the file after the first read goes unseen, because the container answers from
    // memory.
    PutFile(SavePath("score"), "2");
    EXPECT_EQ(container->Value(), 1);
    EXPECT_EQ(Lines(), Strings{"LOADED score from disk"});
}

TEST_F(DiskContainerTest, DumpLoadsAndGivesTheEncodedText) {
    PutFile(SavePath("list"), "[1, 2]");
    auto container = Make<std::vector<int>>("list", {});
    // The stored text "[1, 2]" comes back indented, so Dump encodes the loaded value instead of
    // returning the file's text.
    EXPECT_EQ(container->Dump(), "[\n  1,\n  2\n]");
    EXPECT_EQ(Lines(), Strings{"LOADED list from disk"});
}

TEST_F(DiskContainerTest, TheFirstWriteMakesTheFolderAndLeavesOnlyTheSaveFile) {
    auto container = Make<std::string>("total_items_collected", "");
    container->SetValue("7");
    EXPECT_TRUE(Save(*container));
    std::vector<std::string> names;
    // Listing the whole folder also catches a leftover temporary file or a backup that should not
    // exist after a first write.
    for (const auto& entry : fs::directory_iterator(SaveFolder())) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"total_items_collected.sav"});
    EXPECT_EQ(SavePath("total_items_collected"), (DataDir() / "kivo_save" / "total_items_collected.sav").string());
    EXPECT_EQ(FileText(SavePath("total_items_collected")), "7");
}

TEST_F(DiskContainerTest, SuccessiveWritesKeepThePreviousOneAsBackup) {
    struct Step {
        const char* text;
        std::optional<std::string> backup;
    };
    auto container = Make<std::string>("letters", "");
    // The first write has no earlier file to keep, so no backup is expected. After that the backup
    // trails the save file by one step: writing C leaves B there, and A is gone.
    for (const Step& step : {Step{"A", std::nullopt}, Step{"B", "A"}, Step{"C", "B"}}) {
        container->SetValue(step.text);
        ASSERT_TRUE(Save(*container));
        EXPECT_EQ(FileText(SavePath("letters")), step.text);
        EXPECT_EQ(FileText(BackupPath("letters")), step.backup) << step.text;
        EXPECT_FALSE(fs::exists(TempPath("letters")));
    }
}

TEST_F(DiskContainerTest, AStaleTemporaryFileIsNeverReadAndTheNextWriteRemovesIt) {
    PutFile(TempPath("score"), "99");
    auto container = Make<int>("score", 3);
    // The 99 in the temporary file is not taken even though nothing else is stored, since such a
    // file may be only partly written.
    EXPECT_EQ(container->Value(), 3);
    container->SetValue(4);
    EXPECT_TRUE(Save(*container));
    EXPECT_EQ(FileText(SavePath("score")), "4");
    EXPECT_FALSE(fs::exists(TempPath("score")));
    EXPECT_EQ(Lines(), (Strings{"Using default value for 'score' (no valid save file found)",
                                "Cleaned up existing temp file: " + TempPath("score"), "SAVED score to disk"}));
}

TEST_F(DiskContainerTest, WithOnlyABackupTheValueIsCleanAndTheNextWriteLeavesTheBackup) {
    PutFile(BackupPath("score"), "5");
    auto container = Make<int>("score", 0);
    EXPECT_EQ(container->Value(), 5);
    EXPECT_FALSE(container->IsDirty());
    EXPECT_TRUE(Save(*container));
    EXPECT_FALSE(fs::exists(SavePath("score")));
    container->SetValue(6);
    EXPECT_TRUE(Save(*container));
    EXPECT_EQ(FileText(SavePath("score")), "6");
    // There was no save file to move aside, so the backup keeps 5. It would be lost if the write
    // cleared the backup first.
    EXPECT_EQ(FileText(BackupPath("score")), "5");
}

TEST_F(DiskContainerTest, AnErrorEscapingTheFirstReadLeavesTheDefaultForTheRun) {
    int asked = 0;
    auto container = Make<int>("score", 2, [&asked]() -> DiskContainer<int>::MigrationResult {
        ++asked;
        throw std::runtime_error("store gone");
    });
    PutFile(SavePath("score"), "bad");
    PutFile(BackupPath("score"), "bad");
    // Both files fail first, each with an error line, and then the fallback's exception reaches
    // the caller.
    EXPECT_THROW(container->Value(), std::runtime_error);
    PutFile(SavePath("score"), "1");
    // The failed first read is not repeated. The good file put in place meanwhile is ignored, the
    // fallback isn't asked again, and the default 2 holds.
    EXPECT_EQ(container->Value(), 2);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(LoadErrors().size(), 2u);
    EXPECT_EQ(Lines(), Strings{"Using default value for 'score' (no valid save file found)"});
}

TEST_F(DiskContainerTest, AKeyThatIsNoPlainFileNameReachesNoFile) {
    for (const char* key : {"../escape", "/tmp/escape", "..", "a/b"}) {
        auto container = Make<int>(key, 1);
        // Making the container doesn't check the key; the first read throws, and later reads give
        // the default.
        EXPECT_THROW(container->Value(), Platform::ArgumentException) << key;
        EXPECT_EQ(container->Value(), 1);
        container->SetValue(2);
        Platform::Task<bool> save = container->SaveToDisk();
        // The save reports the bad key through its task rather than by throwing, and the container
        // stays dirty because nothing was stored.
        EXPECT_TRUE(save.IsFaulted()) << key;
        EXPECT_TRUE(container->IsDirty());
    }
    // The save folder lies directly inside DataDir(), so this is where "../escape" would have
    // ended up.
    EXPECT_FALSE(fs::exists(DataDir() / "escape.sav"));
    EXPECT_FALSE(fs::exists(SaveFolder()));
}

TEST_F(DiskContainerTest, ASaveNeedsAContainerOwnedBySharedPointer) {
    DiskContainer<int> unowned("score", 0);
    unowned.SetValue(1);
    Platform::Task<bool> save = unowned.SaveToDisk();
    EXPECT_TRUE(save.IsFaulted());
    // The call itself returns normally; the error of a missing shared owner is held in the task
    // and thrown when the result is asked for.
    EXPECT_THROW(save.GetResult(), std::bad_weak_ptr);
}

TEST_F(DiskContainerTest, ARunningSaveKeepsItsContainerAlive) {
    auto container = Make<int>("score", 0);
    container->SetValue(9);
    Platform::Task<bool> save = container->SaveToDisk();
    // Drops the test's only reference before the save is finished, so the save must hold one of
    // its own to write the 9.
    container.reset();
    FinishSaves();
    ASSERT_TRUE(save.IsCompleted());
    EXPECT_TRUE(save.GetResult());
    EXPECT_EQ(FileText(SavePath("score")), "9");
}

}  // namespace
