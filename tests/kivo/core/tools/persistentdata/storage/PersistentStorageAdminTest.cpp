/*
 * Tests when dirty disk values get written: on a focus loss, and on a timer that starts with the
 * first focus gain. Persistent objects register themselves when built; a pass then saves the dirty
 * ones together and logs a summary. One pass runs at a time, and a focus loss during it leads to
 * one more pass when it ends. The tests drive focus, frames and time scale by hand, call
 * FinishSaves to let background writes end, and compare the admin's log lines in order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "../PersistentDataTestSupport.h"
#include "kivo/core/tools/ApplicationFocusChangeHandler.h"
#include "kivo/core/tools/persistentdata/Persistent.h"
#include "kivo/core/tools/persistentdata/storage/PersistentStorageAdmin.h"
#include "platform/io/FileSystemFaults.h"
#include "platform/object/Exceptions.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;
using Kivo::Core::Tools::PersistentData::IDiskPersistent;
using Kivo::Core::Tools::PersistentData::Persistent;
using Kivo::Core::Tools::PersistentData::PersistentStorageMode;
using Kivo::Core::Tools::PersistentData::Storage::PersistentStorageAdmin;
using Platform::IO::FileOperation;
using Platform::IO::FileSystemFaults;
using Strings = std::vector<std::string>;

constexpr auto Disk = PersistentStorageMode::Disk;
// The admin's messages without their prefix. They are compared whole, so a change of wording in
// the admin must be repeated here.
constexpr const char* LostFocus = "Application lost focus, saving dirty persistents";
constexpr const char* NothingDirty = "No dirty persistents to save";
constexpr const char* AllSaved = "All dirty persistents saved successfully";
constexpr const char* Periodic = "Periodic save triggered";
constexpr const char* Skipped = "Save already in progress, skipping";

// A disk value whose save always fails before any write, as when its paths cannot be built.
class UnsavablePersistent final : public IDiskPersistent {
public:
    // The admin is handed a bare pointer to this object, so the destructor has to take it back
    // before the object goes away.
    UnsavablePersistent() { PersistentStorageAdmin::RegisterDiskPersistent(this); }
    ~UnsavablePersistent() override { PersistentStorageAdmin::UnregisterDiskPersistent(this); }
    void Dev_Reset() override {}
    std::string Dump() override { return {}; }
    const std::string& Key() const override { return _key; }
    // Never becomes clean, so each pass picks it up again.
    bool IsDirty() const override { return true; }
    Platform::Task<bool> SaveToDisk() override {
        // The task carries an exception instead of the result false. The admin handles the two
        // differently: false is counted in the summary, an exception is logged as an error.
        return Platform::Task<bool>::FromException(std::make_exception_ptr(std::runtime_error("no paths")));
    }

private:
    std::string _key = "unsavable";
};

class PersistentStorageAdminTest : public Testing::PersistentDataTest {
protected:
    // Drops the set-up lines, so a test can list exactly what its passes logged, however many
    // values it registers.
    Strings AdminLines() {
        Strings lines;
        for (std::string& line : InfoLines("PersistentStorageAdmin"))
            if (!line.starts_with("Registered disk persistent") && line != "Initializing PersistentStorageAdmin")
                lines.push_back(std::move(line));
        return lines;
    }
    void LoseFocus() { Engine().SetFocus(false); }
    // A focus gain can only follow a loss, which starts a pass of its own.
    void LoseAndRegainFocus() {
        Engine().SetFocus(false);
        Engine().SetFocus(true);
    }
    // For use after a loss: the gain is needed before a second loss can be reported.
    void RegainAndLoseFocus() {
        Engine().SetFocus(true);
        Engine().SetFocus(false);
    }
    static long Count(const Strings& lines, const std::string& line) {
        return std::count(lines.begin(), lines.end(), line);
    }
};

TEST_F(PersistentStorageAdminTest, AFocusLossWithNothingDirtyTouchesNoFile) {
    Persistent<int> neverUsed("neverUsed", 0, Disk);
    Persistent<int> onlyRead("onlyRead", 0, Disk);
    // The file is put there after the object is built and is still found, because loading waits
    // for the first Value call.
    PutFile(SavePath("onlyRead"), "3");
    InitializeSaving();
    EXPECT_EQ(onlyRead.Value(), 3);
    LoseAndRegainFocus();
    LoseFocus();
    FinishSaves();
    // Two losses give two pairs of lines; the focus gain between them logs nothing. Reading a
    // value from its file does not make it dirty.
    EXPECT_EQ(AdminLines(), (Strings{LostFocus, NothingDirty, LostFocus, NothingDirty}));
    EXPECT_EQ(FileText(SavePath("onlyRead")), "3");
    EXPECT_FALSE(fs::exists(BackupPath("onlyRead")));
    EXPECT_FALSE(fs::exists(SavePath("neverUsed")));
}

TEST_F(PersistentStorageAdminTest, NothingIsSavedBeforeInitialize) {
    Persistent<int> score("score", 0, Disk);
    score.SetValue(1);
    // Focus changes are now being delivered, but the admin has not been initialized, so the loss
    // starts no pass.
    Kivo::Core::Tools::ApplicationFocusChangeHandler::Initialize();
    LoseFocus();
    FinishSaves();
    EXPECT_TRUE(AdminLines().empty());
    EXPECT_FALSE(fs::exists(SaveFolder()));
    EXPECT_TRUE(score.IsDirty());
}

TEST_F(PersistentStorageAdminTest, AFocusLossSavesEveryDirtyValueTogether) {
    Persistent<int> a("a", 0, Disk);
    Persistent<std::string> b("b", "", Disk);
    Persistent<bool> c("c", false, Disk);
    InitializeSaving();
    a.SetValue(1);
    b.SetValue("two");
    c.SetValue(true);
    LoseFocus();
    FinishSaves();
    EXPECT_EQ(AdminLines(), (Strings{LostFocus, "Saving 3 dirty persistent(s) to disk", AllSaved}));
    Strings saved;
    for (const std::string& line : InfoLines("DiskContainer"))
        if (line.starts_with("SAVED")) saved.push_back(line);
    // The three writes may finish in any order, so the lines are sorted before they are compared.
    std::sort(saved.begin(), saved.end());
    EXPECT_EQ(saved, (Strings{"SAVED a to disk", "SAVED b to disk", "SAVED c to disk"}));
    EXPECT_EQ(FileText(SavePath("a")), "1");
    EXPECT_EQ(FileText(SavePath("b")), "two");
    EXPECT_EQ(FileText(SavePath("c")), "1");
    EXPECT_FALSE(a.IsDirty() || b.IsDirty() || c.IsDirty());
}

TEST_F(PersistentStorageAdminTest, StoringTheValueAlreadyHeldRewritesTheFile) {
    PutFile(SavePath("score"), "3");
    Persistent<int> score("score", 0, Disk);
    InitializeSaving();
    // Storing an equal value still marks it dirty.
    score.SetValue(score.Value());
    LoseFocus();
    FinishSaves();
    EXPECT_EQ(FileText(SavePath("score")), "3");
    // The backup is the proof of a rewrite: the save file reads "3" either way, but a backup
    // appears only when the old file was moved aside.
    EXPECT_EQ(FileText(BackupPath("score")), "3");
}

TEST_F(PersistentStorageAdminTest, AValueTakenOverFromAPreferenceEntryIsWrittenByTheNextPass) {
    Platform::PlayerPrefs::SetInt("coins", 42);
    Persistent<int> coins("coins", 0, Disk);
    InitializeSaving();
    // With no save file, the value comes from the preference entry of the same key. This also
    // makes it dirty, so the next pass creates the file.
    EXPECT_EQ(coins.Value(), 42);
    LoseFocus();
    FinishSaves();
    EXPECT_EQ(FileText(SavePath("coins")), "42");
    // The preference entry is copied, not moved.
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("coins"), 42);
}

TEST_F(PersistentStorageAdminTest, AValueChangedWhileItIsWrittenStaysDirty) {
    Persistent<int> score("score", 0, Disk);
    InitializeSaving();
    score.SetValue(1);
    LoseFocus();
    // The pass has already taken the text "1", so this change misses the running write.
    score.SetValue(2);
    FinishSaves();
    EXPECT_EQ(FileText(SavePath("score")), "1");
    // The end of the older write must not clear the dirty mark, or the value 2 would never reach
    // the disk.
    EXPECT_TRUE(score.IsDirty());
    Engine().SetFocus(true);
    LoseFocus();
    FinishSaves();
    EXPECT_EQ(FileText(SavePath("score")), "2");
    EXPECT_FALSE(score.IsDirty());
}

TEST_F(PersistentStorageAdminTest, AFocusLossDuringAPassRunsOneMorePassWhenItEnds) {
    Persistent<int> early("early", 0, Disk);
    Persistent<int> late("late", 0, Disk);
    InitializeSaving();
    early.SetValue(1);
    LoseFocus();
    early.SetValue(2);
    late.SetValue(5);
    // A second loss while the first pass is still open. It cannot start a pass, so the request is
    // kept for later.
    RegainAndLoseFocus();
    // Waits for two passes, the running one and the one it was asked to run afterwards.
    FinishSaves(2);
    // The follow-up pass has no focus line of its own. It saves two values: early, changed from 1
    // to 2 during the first pass, and late, set after that pass began.
    EXPECT_EQ(AdminLines(), (Strings{LostFocus, "Saving 1 dirty persistent(s) to disk", LostFocus, Skipped,
                                     AllSaved, "Saving 2 dirty persistent(s) to disk", AllSaved}));
    EXPECT_EQ(FileText(SavePath("early")), "2");
    EXPECT_EQ(FileText(SavePath("late")), "5");
    EXPECT_FALSE(early.IsDirty() || late.IsDirty());
}

TEST_F(PersistentStorageAdminTest, ARequestedPassWithNothingDirtyEndsAtOnce) {
    Persistent<int> score("score", 0, Disk);
    InitializeSaving();
    score.SetValue(1);
    LoseFocus();
    // Nothing has changed since the pass began, so the pass requested here will find no work.
    RegainAndLoseFocus();
    FinishSaves();
    EXPECT_EQ(AdminLines(),
              (Strings{LostFocus, "Saving 1 dirty persistent(s) to disk", LostFocus, Skipped, AllSaved, NothingDirty}));
    // The request has been used up: this loss runs an ordinary pass, and the count of skipped
    // lines stays at one.
    RegainAndLoseFocus();
    EXPECT_EQ(AdminLines().back(), NothingDirty);
    EXPECT_EQ(Count(AdminLines(), Skipped), 1);
}

TEST_F(PersistentStorageAdminTest, AFailedWriteIsCountedKeepsTheValueDirtyAndIsRetried) {
    Persistent<int> good("good", 0, Disk);
    Persistent<int> bad("bad", 0, Disk);
    InitializeSaving();
    good.SetValue(1);
    bad.SetValue(2);
    // The path ending singles out one value's temporary file, so the other save in the same pass
    // goes through.
    FileSystemFaults::FailNth(FileOperation::Write, 1, "bad.sav.tmp");
    LoseFocus();
    FinishSaves();
    const std::string warning = "Saved 1 of 2 dirty persistents; 1 failed";
    EXPECT_EQ(AdminLines(), (Strings{LostFocus, "Saving 2 dirty persistent(s) to disk", warning}));
    // The summary of a partly failed pass carries the admin's own prefix; the cause is logged
    // separately, once, by the container.
    EXPECT_EQ(ConsoleLines(warning), Strings{"[PersistentStorageAdmin] " + warning});
    EXPECT_EQ(ConsoleLines("Failed to save disk persistent 'bad'").size(), 1u);
    EXPECT_FALSE(fs::exists(TempPath("bad")));
    EXPECT_FALSE(fs::exists(SavePath("bad")));
    EXPECT_TRUE(bad.IsDirty());
    EXPECT_FALSE(good.IsDirty());

    // Nothing sets the value again: it is still dirty, so the next pass is the retry.
    Engine().SetFocus(true);
    LoseFocus();
    FinishSaves();
    EXPECT_EQ(FileText(SavePath("bad")), "2");
    EXPECT_FALSE(bad.IsDirty());
    EXPECT_EQ(AdminLines().back(), AllSaved);
}

TEST_F(PersistentStorageAdminTest, AFailedSaveTaskIsLoggedAndTheOthersGoOn) {
    Persistent<int> score("score", 0, Disk);
    UnsavablePersistent unsavable;
    InitializeSaving();
    score.SetValue(4);
    LoseFocus();
    FinishSaves();
    EXPECT_EQ(FileText(SavePath("score")), "4");
    Strings errors = ConsoleLines("Failed to save one or more disk persistents");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with(
        "[Kivo] Failed to save one or more disk persistents (PersistentStorageAdmin->SaveAllDirty:"))
        << errors[0];
    EXPECT_NE(errors[0].find("\nno paths\n"), std::string::npos) << errors[0];
    // A task that ends in an exception takes the place of the summary: neither the success line
    // nor the count of failures follows.
    EXPECT_EQ(AdminLines(), (Strings{LostFocus, "Saving 2 dirty persistent(s) to disk"}));
    Engine().SetFocus(true);
    LoseFocus();  // the pass ended: a new one runs
    FinishSaves();
    // The score is clean by now, so one value is left. It fails again, and the pass once more ends
    // without a summary line.
    EXPECT_EQ(AdminLines().back(), "Saving 1 dirty persistent(s) to disk");
}

TEST_F(PersistentStorageAdminTest, WithFocusAPassRunsEvery150SecondsOfGameTime) {
    InitializeSaving();
    LoseAndRegainFocus();
    // 149 frames of one second stay just short of the interval; the next frame completes 150
    // seconds.
    RunFrames(149, 1.0);
    EXPECT_EQ(Count(AdminLines(), Periodic), 0);
    RunFrames(1, 1.0);
    EXPECT_EQ(AdminLines(), (Strings{LostFocus, NothingDirty, Periodic, NothingDirty}));
    // The wait starts over after each pass, so the second comes at 300 seconds in all.
    RunFrames(150, 1.0);
    EXPECT_EQ(Count(AdminLines(), Periodic), 2);
}

TEST_F(PersistentStorageAdminTest, ThePeriodicWaitCountsScaledTime) {
    InitializeSaving();
    LoseAndRegainFocus();
    SetTimeScale(0.5);
    // At half speed 299 frames count as 149.5 seconds and 300 frames as exactly 150.
    RunFrames(299, 1.0);
    EXPECT_EQ(Count(AdminLines(), Periodic), 0);
    RunFrames(1, 1.0);
    EXPECT_EQ(Count(AdminLines(), Periodic), 1);
    SetTimeScale(0);
    // With the time scale at zero no game time passes, so even a thousand frames bring no pass.
    RunFrames(1000, 1.0);
    EXPECT_EQ(Count(AdminLines(), Periodic), 1);
}

TEST_F(PersistentStorageAdminTest, ThePeriodicPassWritesDirtyValues) {
    Persistent<int> score("score", 0, Disk);
    InitializeSaving();
    LoseAndRegainFocus();
    // Set after the focus loss, whose pass found nothing, so this write can be credited to the
    // timer.
    score.SetValue(8);
    RunFrames(150, 1.0);
    FinishSaves();
    EXPECT_EQ(FileText(SavePath("score")), "8");
    EXPECT_EQ(AdminLines(), (Strings{LostFocus, NothingDirty, Periodic, "Saving 1 dirty persistent(s) to disk", AllSaved}));
}

TEST_F(PersistentStorageAdminTest, NoPeriodicPassBeforeTheFirstFocusGain) {
    InitializeSaving();
    // A full interval passes without a line, because the loop starts with a focus gain.
    RunFrames(150, 1.0);
    EXPECT_TRUE(AdminLines().empty());
    LoseAndRegainFocus();
    RunFrames(150, 1.0);
    EXPECT_EQ(Count(AdminLines(), Periodic), 1);
}

TEST_F(PersistentStorageAdminTest, APeriodicTickDuringAPassIsSkippedSilently) {
    Persistent<int> score("score", 0, Disk);
    InitializeSaving();
    LoseAndRegainFocus();
    score.SetValue(1);
    {
        Testing::PoolBlocker blocker;  // the pass's writer waits
        LoseAndRegainFocus();
        // The interval runs out while the blocked pass is still open, so this tick does nothing
        // and logs no periodic line.
        RunFrames(150, 1.0);
    }
    // Must come after the block above: while the blocker lives, the pass's writer cannot run and
    // the pass cannot end.
    FinishSaves();
    EXPECT_EQ(Count(AdminLines(), Periodic), 0);
    // The skipped tick is not made up for later. A whole new interval has to pass: 149 seconds
    // bring nothing, the 150th brings the pass.
    RunFrames(149, 1.0);
    EXPECT_EQ(Count(AdminLines(), Periodic), 0);
    RunFrames(1, 1.0);
    EXPECT_EQ(Count(AdminLines(), Periodic), 1);
}

TEST_F(PersistentStorageAdminTest, ACancelledPeriodicLoopSaysSoAndEnds) {
    InitializeSaving();
    LoseAndRegainFocus();
    PersistentStorageAdmin::ResetForTests();  // cancels the loop's wait
    // One frame lets the waiting loop notice the cancellation and log its last line.
    RunFrames(1);
    EXPECT_EQ(InfoLines("PersistentStorageAdmin").back(), "Periodic save loop cancelled");
    RunFrames(300, 1.0);
    EXPECT_EQ(Count(AdminLines(), Periodic), 0);
}

TEST_F(PersistentStorageAdminTest, RegistrationIsByIdentityAndRefusesNull) {
    Persistent<int> score("score", 0, Disk);
    // The constructor has already registered this object, so the second call adds nothing and logs
    // nothing. That is why the totals below run 1, 2.
    PersistentStorageAdmin::RegisterDiskPersistent(&score);
    Persistent<int> other("other", 0, Disk);
    EXPECT_EQ(InfoLines("PersistentStorageAdmin"),
              (Strings{"Registered disk persistent (total: 1)", "Registered disk persistent (total: 2)"}));
    // Caught by hand instead of with EXPECT_THROW, so the parameter name can be checked too.
    try {
        PersistentStorageAdmin::RegisterDiskPersistent(nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const Platform::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "persistent");
    }
}

TEST_F(PersistentStorageAdminTest, ADestroyedValueLeavesTheSchedule) {
    InitializeSaving();
    {
        Persistent<int> gone("gone", 0, Disk);
        // Dirty when it is destroyed. The destructor takes it off the admin's list, so the pass
        // below neither sees nor saves it.
        gone.SetValue(1);
    }
    LoseFocus();
    FinishSaves();
    EXPECT_EQ(AdminLines(), (Strings{LostFocus, NothingDirty}));
}

}  // namespace
