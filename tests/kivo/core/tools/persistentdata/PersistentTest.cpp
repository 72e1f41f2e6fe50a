/*
 * Tests a value that lives under a key either in the preferences or in a file of its own. It is
 * loaded at the first access. A store reaches the preferences at once, whereas a disk value only
 * turns dirty and is written by a later save, which these tests trigger with a loss of focus after
 * InitializeSaving. Values join a static registry when constructed and leave it when destroyed, so
 * a test can end one value's scope and open the same key again. Events, log lines and files show
 * what happened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "PersistentDataTestSupport.h"
#include "kivo/core/tools/persistentdata/Persistent.h"
#include "kivo/core/tools/persistentdata/PersistentDataAdmin.h"
#include "kivo/core/tools/persistentdata/PersistentRecord.h"
#include "kivo/core/types/optional/OptionalValue.h"
#include "platform/lang/DateTime.h"
#include "platform/object/Exceptions.h"
#include "platform/storage/PlayerPrefs.h"

namespace PersistentTestRecords {

// The field names and their order are part of the stored JSON that the tests compare, so renaming
// or reordering them changes the expected texts.
struct SkillState {
    int Hints = 0;
    // Stored as a nested object with "_HasValue" and "_Value"; an empty one is written as false
    // and 0.
    Kivo::Core::Types::Optional::OptionalValue<int> LastLevel;
    std::string Note;
    bool operator==(const SkillState&) const = default;
};
KIVO_PERSISTENT_RECORD(SkillState, Hints, LastLevel, Note)

}  // namespace PersistentTestRecords

namespace {

namespace fs = std::filesystem;
using Kivo::Core::Tools::PersistentData::Persistent;
using Kivo::Core::Tools::PersistentData::PersistentDataAdmin;
using Kivo::Core::Tools::PersistentData::PersistentStorageMode;
using PersistentTestRecords::SkillState;
using Platform::PlayerPrefs;
using Strings = std::vector<std::string>;
using IntList = std::shared_ptr<std::vector<int>>;

constexpr auto Disk = PersistentStorageMode::Disk;
constexpr auto Prefs = PersistentStorageMode::Prefs;

SkillState WithHints(int hints) {
    SkillState state;
    state.Hints = hints;
    return state;
}

class PersistentTest : public Testing::PersistentDataTest {
protected:
    Strings SetLines() { return InfoLines("PersistentDataAdmin"); }
    // Drops the lines about writing, so that a test can save and still compare just where its
    // values were loaded or migrated from.
    Strings LoadLines() {
        Strings lines;
        for (std::string& line : InfoLines("DiskContainer"))
            if (!line.starts_with("SAVED")) lines.push_back(std::move(line));
        return lines;
    }
    // Needs InitializeSaving first, since the save hangs on the focus events. The focus returns
    // only after the pass has finished, so callers can read the files right away.
    void SaveAtFocusLoss() {
        Engine().SetFocus(false);
        FinishSaves();
        Engine().SetFocus(true);
    }
};

// What the two events of one value saw, in order.
template <typename T>
struct EventRecorder {
    // The listeners hold a pointer to this recorder, so it must not be copied or moved, and it has
    // to live as long as the value can raise events. Storing 3 over 3 leaves "new 3" and "old 3 ->
    // 3".
    explicit EventRecorder(Persistent<T>& persistent) {
        persistent.ValueChanged.Add([this](T value) { trace.push_back("new " + Text(value)); });
        persistent.OldValueChanged.Add(
            [this](T old, T value) { trace.push_back("old " + Text(old) + " -> " + Text(value)); });
    }
    static std::string Text(const T& value) { return fmt::format("{}", value); }
    Strings trace;
};

TEST_F(PersistentTest, ConstructionReadsNothingAndTheFirstReadLoads) {
    // Both stores hold something that a read would give away: text that is no number gets
    // reported, and a disk file leaves a LOADED line. The empty lists after construction therefore
    // show that nothing was read. The unreadable entry then yields the default 1.
    PlayerPrefs::SetString("long", "not a number");
    PutFile(SavePath("disk"), "4");
    Persistent<std::int64_t> prefs("long", 1);
    Persistent<int> disk("disk", 0, Disk);
    EXPECT_TRUE(ConsoleLines("Failed to get Pref value").empty());
    EXPECT_TRUE(LoadLines().empty());
    EXPECT_EQ(prefs.Value(), 1);
    EXPECT_EQ(disk.Value(), 4);
    EXPECT_EQ(ConsoleLines("Failed to get Pref value for key 'long'").size(), 1u);
    EXPECT_EQ(LoadLines(), Strings{"LOADED disk from disk"});
}

TEST_F(PersistentTest, EveryStoreLogsAndRaisesBothEventsEvenForAnEqualValue) {
    struct Case {
        PersistentStorageMode mode;
        const char* setLine;
    };
    for (Case c : {Case{Prefs, "SET p = 3"}, Case{Disk, "SET p = 3 (disk, dirty)"}}) {
        PersistentDataAdmin::ResetForTests();
        Persistent<int> value("p", 3, c.mode);
        EventRecorder<int> events(value);
        // The Prefs pass leaves an entry under this key. Without the delete, the Disk pass would
        // still see it and its HasKey check would fail.
        PlayerPrefs::DeleteKey("p");
        value.SetValue(3);
        EXPECT_EQ(events.trace, (Strings{"new 3", "old 3 -> 3"}));
        EXPECT_EQ(c.mode == Prefs, PlayerPrefs::HasKey("p"));
        EXPECT_EQ(c.mode == Disk, value.IsDirty());
        // The log can still hold the line of the first pass, so only the newest one is compared.
        EXPECT_EQ(SetLines().back(), c.setLine);
    }
}

TEST_F(PersistentTest, TheFirstStoreOfADiskValueLoadsItAndHandsTheLoadedValueOn) {
    PutFile(SavePath("coins"), "10");
    Persistent<int> coins("coins", 0, Disk);
    EventRecorder<int> events(coins);
    // The file has to be read before the store, or the second event would report the default, as
    // "old 0 -> 11", and the stored 10 would be lost unseen.
    coins.SetValue(11);
    EXPECT_EQ(events.trace, (Strings{"new 11", "old 10 -> 11"}));
    EXPECT_EQ(LoadLines(), Strings{"LOADED coins from disk"});
}

TEST_F(PersistentTest, SetValueNoNotifyStoresAndLogsButRaisesNothing) {
    Persistent<int> coins("coins", 0, Disk);
    EventRecorder<int> events(coins);
    coins.SetValueNoNotify(2);
    EXPECT_TRUE(events.trace.empty());
    EXPECT_EQ(coins.Value(), 2);
    EXPECT_EQ(SetLines(), Strings{"SET coins = 2 (disk, dirty)"});
    EXPECT_TRUE(LoadLines().empty());  // a store before any read is the loaded value
}

TEST_F(PersistentTest, DiskSetLinesShowTheGeneralTextForm) {
    Persistent<bool> flag("flag", false, Disk);
    Persistent<std::int64_t> big("big", 0, Disk);
    Persistent<std::string> name("name", "", Disk);
    Persistent<Platform::DateTime> when("when", {}, Disk);
    Persistent<IntList> list("list", nullptr, Disk);
    Persistent<std::vector<std::string>> names("names", {}, Disk);
    Persistent<SkillState> skills("skills", {}, Disk);
    flag.SetValueNoNotify(true);
    big.SetValueNoNotify(-5'000'000'000);
    name.SetValueNoNotify("Ann \"A\"");
    when.SetValueNoNotify(Platform::DateTime(2024, 5, 1, 9, 4, 6, 0, Platform::DateTimeKind::Utc));
    // This form names the type of a list and not its contents, so an empty list looks like a full
    // one. A null list has no text at all, which leaves two spaces after the equals sign in the
    // expected line.
    list.SetValueNoNotify(std::make_shared<std::vector<int>>());
    list.SetValueNoNotify(nullptr);
    names.SetValueNoNotify({"a"});
    skills.SetValueNoNotify(WithHints(2));
    EXPECT_EQ(SetLines(), (Strings{
                              "SET flag = True (disk, dirty)",
                              "SET big = -5000000000 (disk, dirty)",
                              "SET name = Ann \"A\" (disk, dirty)",
                              "SET when = 05/01/2024 09:04:06 (disk, dirty)",
                              "SET list = System.Collections.Generic.List`1[System.Int32] (disk, dirty)",
                              "SET list =  (disk, dirty)",
                              "SET names = System.Collections.Generic.List`1[System.String] (disk, dirty)",
                              "SET skills = PersistentTestRecords.SkillState (disk, dirty)",
                          }));
}

TEST_F(PersistentTest, PrefsSetLinesShowTheStoredText) {
    Persistent<bool> flag("flag", false);
    Persistent<SkillState> skills("skills");
    flag.SetValue(true);
    skills.SetValue(WithHints(1));
    // Unlike the disk lines, these show the encoded text as it is stored: 1 instead of True, and a
    // record as indented JSON instead of its type name.
    EXPECT_EQ(SetLines(), (Strings{"SET flag = 1", "SET skills = {\n  \"Hints\": 1,\n  \"LastLevel\": {\n    "
                                                   "\"_HasValue\": false,\n    \"_Value\": 0\n  },\n  \"Note\": \"\"\n}"}));
    EXPECT_EQ(PlayerPrefs::GetString("flag"), "1");
}

TEST_F(PersistentTest, AValueThePreferencesCannotEncodeIsStillAnnouncedWithTheOldText) {
    Persistent<SkillState> skills("skills");
    skills.SetValue(WithHints(1));
    SkillState broken = WithHints(2);
    broken.Note = "\xFF";  // not UTF-8: JSON cannot hold it
    Strings seen;
    skills.ValueChanged.Add([&seen](SkillState value) { seen.push_back(std::to_string(value.Hints)); });
    // Encoding fails, so the entry keeps the text with one hint. The listener is still given the
    // new value with two, but reading afterwards returns one, and the log line repeats the text of
    // the first store.
    skills.SetValue(broken);
    EXPECT_EQ(seen, Strings{"2"});
    EXPECT_EQ(skills.Value().Hints, 1);
    Strings lines = SetLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], lines[0]);
    EXPECT_EQ(ConsoleLines("Failed to serialize Pref value for key 'skills'").size(), 1u);
}

TEST_F(PersistentTest, EditStoresWhatTheCallbackLeaves) {
    Persistent<int> coins("coins", 5, Disk);
    EventRecorder<int> events(coins);
    coins.Edit([](int& value) { value += 2; });
    // A callback that changes nothing still counts as a store, with its own log line and both
    // events. The values run 5 + 2 = 7, then 7 again, then 7 × 10 = 70, where the 10 reaches the
    // callback as its second argument.
    coins.Edit([](int&) {});
    coins.Edit<int>(10, [](int& value, int amount) { value *= amount; });
    EXPECT_EQ(coins.Value(), 70);
    EXPECT_EQ(events.trace, (Strings{"new 7", "old 5 -> 7", "new 7", "old 7 -> 7", "new 70", "old 7 -> 70"}));
    EXPECT_EQ(SetLines().size(), 3u);
}

TEST_F(PersistentTest, EditWithoutACallbackFailsBeforeReading) {
    PutFile(SavePath("coins"), "5");
    Persistent<int> coins("coins", 0, Disk);
    try {
        coins.Edit(nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const Platform::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "callback");
    }
    EXPECT_THROW(coins.Edit<int>(1, nullptr), Platform::ArgumentNullException);
    // No LOADED line means that the callback was checked before the file was touched. The value is
    // still loaded normally by the read below.
    EXPECT_TRUE(LoadLines().empty());
    EXPECT_FALSE(coins.IsDirty());
    EXPECT_EQ(coins.Value(), 5);
}

TEST_F(PersistentTest, APrefsValueIsNeverDirtyAndSavesAtOnce) {
    Persistent<int> coins("coins", 0);
    coins.SetValue(1);
    coins.SetValue(2);
    EXPECT_FALSE(coins.IsDirty());
    // The store has already written the preference, so nothing is left to wait for: the task is
    // complete without a frame having run, and no save folder appears.
    Platform::Task<bool> save = coins.SaveToDisk();
    EXPECT_TRUE(save.IsCompleted());
    EXPECT_TRUE(save.GetResult());
    EXPECT_FALSE(fs::exists(SaveFolder()));
}

TEST_F(PersistentTest, DevResetStoresTheDefaultAndKeepsTheFileUntilTheNextSave) {
    PutFile(SavePath("coins"), "9");
    Persistent<int> coins("coins", 3, Disk);
    EventRecorder<int> events(coins);
    // The reset is an ordinary store of the default: it loads the 9 first, reports it as the old
    // value and marks the value dirty. Saving is set up only further down, so the file cannot
    // change before it is checked.
    coins.Dev_Reset();
    EXPECT_EQ(coins.Value(), 3);
    EXPECT_TRUE(coins.IsDirty());
    EXPECT_EQ(FileText(SavePath("coins")), "9");
    EXPECT_EQ(events.trace, (Strings{"new 3", "old 9 -> 3"}));
    InitializeSaving();
    SaveAtFocusLoss();
    EXPECT_EQ(FileText(SavePath("coins")), "3");
}

TEST_F(PersistentTest, DumpShowsKeyTextTypeAndStorage) {
    PutFile(SavePath("fromFile"), "1");
    // Only the backup exists for this key, and it is enough to load the value; it even counts as
    // clean.
    PutFile(BackupPath("fromBackup"), "2");
    PlayerPrefs::SetInt("fromPrefs", 3);
    Persistent<int> fromFile("fromFile", 0, Disk);
    Persistent<int> fromBackup("fromBackup", 0, Disk);
    Persistent<int> fromDefault("fromDefault", 4, Disk);
    Persistent<int> fromPrefs("fromPrefs", 0, Disk);
    Persistent<int> prefs("prefs", 5);
    // Dump is the first access to each value, so it does the loading itself.
    EXPECT_EQ(fromFile.Dump(), "fromFile:\t 1 (Int32, Disk, clean)");
    EXPECT_EQ(fromBackup.Dump(), "fromBackup:\t 2 (Int32, Disk, clean)");
    EXPECT_EQ(fromDefault.Dump(), "fromDefault:\t 4 (Int32, Disk, clean)");
    // A value taken over from the preferences is dirty because no file holds it yet, while an
    // untouched default stays clean.
    EXPECT_EQ(fromPrefs.Dump(), "fromPrefs:\t 3 (Int32, Disk, dirty)");
    EXPECT_EQ(prefs.Dump(), "prefs:\t 5 (Int32, Prefs)");
    EXPECT_EQ(PersistentDataAdmin::DumpAll(), (Strings{fromFile.Dump(), fromBackup.Dump(), fromDefault.Dump(),
                                                       fromPrefs.Dump(), prefs.Dump()}));
}

TEST_F(PersistentTest, DumpNamesTheTypeShortly) {
    struct Case {
        std::string dump;
        const char* expected;
    };
    Persistent<bool> flag("flag");
    Persistent<std::int64_t> big("big");
    Persistent<Platform::DateTime> when("when", Platform::DateTime(2024, 5, 1, 0, 0, 0, 0, Platform::DateTimeKind::Utc));
    Persistent<std::string> name("name", "n");
    Persistent<std::vector<std::int64_t>> times("times");
    Persistent<IntList> list("list", nullptr, Disk);
    Persistent<SkillState> skills("skills", {}, Disk);
    // The text is the stored form: a date is quoted JSON, a string stands without quotes, and a
    // null list reads null, where a SET line would show nothing. Type names come without their
    // namespace.
    const Case cases[] = {
        {flag.Dump(), "flag:\t 0 (Boolean, Prefs)"},
        {big.Dump(), "big:\t 0 (Int64, Prefs)"},
        {when.Dump(), "when:\t \"2024-05-01T00:00:00Z\" (DateTime, Prefs)"},
        {name.Dump(), "name:\t n (String, Prefs)"},
        {times.Dump(), "times:\t [] (List`1, Prefs)"},
        {list.Dump(), "list:\t null (List`1, Disk, clean)"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.dump, c.expected);
    // Only the end is compared, which leaves out the JSON of the record.
    EXPECT_TRUE(skills.Dump().ends_with(" (SkillState, Disk, clean)"));
}

TEST_F(PersistentTest, ASecondValueWithAKnownKeyIsReportedAndStillRegistered) {
    Persistent<int> first("same", 0);
    // The clash depends on the key alone, so the different storage mode does not matter. Keys are
    // case-sensitive: "Same" is not a duplicate, and one assert is expected for three registered
    // values.
    Persistent<int> second("same", 0, Disk);
    Persistent<int> other("Same", 0);
    Strings asserts = ConsoleLines("is already registered");
    ASSERT_EQ(asserts.size(), 1u);
    EXPECT_TRUE(asserts[0].starts_with(
        "[KivoAssert] Persistent with key 'same' is already registered. (PersistentDataAdmin->RegisterPersistent:"))
        << asserts[0];
    EXPECT_EQ(PersistentDataAdmin::PersistentDatas().size(), 3u);
}

TEST_F(PersistentTest, TheRegistryKeepsOrderResetsAllAndForgetsDestroyedValues) {
    Persistent<int> a("a", 1, Disk);
    auto b = std::make_unique<Persistent<int>>("b", 2);
    Persistent<int> c("c", 3);
    a.SetValue(10);
    b->SetValue(20);
    c.SetValue(30);
    // The registry holds plain pointers, so a destroyed value has to leave it; otherwise ResetAll
    // would reach a dead object. The others keep their order.
    b.reset();
    ASSERT_EQ(PersistentDataAdmin::PersistentDatas().size(), 2u);
    EXPECT_EQ(PersistentDataAdmin::PersistentDatas()[0], &a);
    EXPECT_EQ(PersistentDataAdmin::PersistentDatas()[1], &c);
    PersistentDataAdmin::ResetAll();
    EXPECT_EQ(a.Value(), 1);
    EXPECT_EQ(c.Value(), 3);
    // The reset also reaches the preference entry, not just the value in memory.
    EXPECT_EQ(PlayerPrefs::GetInt("c"), 3);
}

TEST_F(PersistentTest, AThrowingListenerStopsTheRestAfterTheValueIsStored) {
    Persistent<int> coins("coins", 0);
    Strings trace;
    coins.ValueChanged.Add([&trace](int) { trace.push_back("first"); });
    coins.ValueChanged.Add([](int) { throw std::runtime_error("listener broke"); });
    coins.ValueChanged.Add([&trace](int) { trace.push_back("third"); });
    coins.OldValueChanged.Add([&trace](int, int) { trace.push_back("old"); });
    // Storing and logging come before the events, so the exception undoes neither. It passes out
    // of SetValue and skips both the third listener and the whole of OldValueChanged.
    EXPECT_THROW(coins.SetValue(4), std::runtime_error);
    EXPECT_EQ(trace, Strings{"first"});
    EXPECT_EQ(coins.Value(), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 4);
    EXPECT_EQ(SetLines(), Strings{"SET coins = 4"});
    // A reset raises the same events and so throws as well, yet the default is already stored.
    EXPECT_THROW(coins.Dev_Reset(), std::runtime_error);
    EXPECT_EQ(coins.Value(), 0);
}

TEST_F(PersistentTest, ListenersRunInTheOrderAddedAndAsOftenAsAdded) {
    Persistent<int> coins("coins", 0);
    Strings trace;
    void (*record)(int) = [](int) {};
    auto first = coins.ValueChanged.Add([&trace](int) { trace.push_back("a"); });
    coins.ValueChanged.Add([&trace](int) { trace.push_back("b"); });
    coins.ValueChanged.Add([&trace](int) { trace.push_back("b"); });
    // This function was never added, so Remove reports false and the list stays as it is.
    EXPECT_FALSE(coins.ValueChanged.Remove(record));
    coins.SetValue(1);
    coins.ValueChanged.Remove(first);
    coins.SetValue(2);
    // The first store runs a, b, b; with the first listener removed, the second runs b, b. Two
    // listeners that do the same are separate entries.
    EXPECT_EQ(trace, (Strings{"a", "b", "b", "b", "b"}));
}

TEST_F(PersistentTest, AReferenceHeldValueIsSharedNotCopied) {
    Persistent<IntList> list("list", nullptr, Disk);
    IntList given = std::make_shared<std::vector<int>>(std::vector<int>{1});
    IntList seen;
    list.ValueChanged.Add([&seen](IntList value) { seen = value; });
    list.SetValue(given);
    EXPECT_EQ(list.Value(), given);
    EXPECT_EQ(seen, given);
    // The value and the caller share one vector, so the new element shows up in Value() without
    // any event or SET line.
    given->push_back(2);  // a change inside the object is not a store
    EXPECT_EQ(*list.Value(), (std::vector<int>{1, 2}));
    // Edit passes the pointer itself. The callback changes the vector behind it, so the value
    // afterwards is still the same object, now with 1, 2, 3.
    list.Edit([](IntList& value) { value->push_back(3); });
    EXPECT_EQ(list.Value(), given);
    EXPECT_EQ(list.Dump(), "list:\t [\n  1,\n  2,\n  3\n] (List`1, Disk, dirty)");
}

TEST_F(PersistentTest, ADiskValueTakesOverThePreferenceEntryOfItsKey) {
    {
        Persistent<SkillState> old("skills");
        SkillState state;
        state.Hints = 6;
        old.SetValue(state);
    }
    // The block above has ended, so the old value is gone and just its preference entry remains.
    // The disk value finds no file under the key and falls back to that entry.
    PersistentDataAdmin::ResetForTests();
    Persistent<SkillState> skills("skills", {}, Disk);
    InitializeSaving();
    EXPECT_EQ(skills.Value().Hints, 6);
    EXPECT_TRUE(skills.IsDirty());
    EXPECT_EQ(LoadLines(), Strings{"MIGRATED skills from migration fallback"});
    SaveAtFocusLoss();
    EXPECT_TRUE(FileText(SavePath("skills"))->starts_with("{\n  \"Hints\": 6,"));
    // Migration copies the entry and does not remove it, even after the file has been written.
    EXPECT_TRUE(PlayerPrefs::HasKey("skills"));
}

TEST_F(PersistentTest, AnUnreadablePreferenceEntryMigratesAsTheDefault) {
    PlayerPrefs::SetString("coins", "many");
    Persistent<std::int64_t> coins("coins", 7, Disk);
    // The entry exists but cannot be read as a number, so the default 7 takes its place. It still
    // counts as migrated and is dirty, which means the next save would write the 7 to a file.
    EXPECT_EQ(coins.Value(), 7);
    EXPECT_TRUE(coins.IsDirty());
    EXPECT_EQ(ConsoleLines("Failed to get Pref value for key 'coins'").size(), 1u);
    EXPECT_EQ(LoadLines(), Strings{"MIGRATED coins from migration fallback"});
}

TEST_F(PersistentTest, AnUnknownStorageModeIsRefused) {
    EXPECT_THROW(Persistent<int>("x", 0, static_cast<PersistentStorageMode>(2)), Platform::ArgumentException);
    // The mode is refused before registration; an entry left behind would point to an object whose
    // construction failed.
    EXPECT_TRUE(PersistentDataAdmin::PersistentDatas().empty());
}

TEST_F(PersistentTest, SavedValuesComeBackAfterARestart) {
    {
        Persistent<int> coins("coins", 0, Disk);
        Persistent<std::string> name("name", "");
        Persistent<IntList> list("list", nullptr, Disk);
        Persistent<SkillState> skills("skills", {}, Disk);
        InitializeSaving();
        coins.SetValue(12);
        name.SetValue("Ann");
        list.SetValue(std::make_shared<std::vector<int>>(std::vector<int>{1, 2}));
        SkillState state;
        state.LastLevel = 4;
        skills.SetValue(state);
        // The save has to happen inside this block, while the values still exist and are
        // registered.
        SaveAtFocusLoss();
    }
    RestartEngine();
    // The defaults differ from what was stored, so each value checked below must come from
    // storage: name from the preferences, the other three from their files.
    Persistent<int> coins("coins", 0, Disk);
    Persistent<std::string> name("name", "");
    Persistent<IntList> list("list", nullptr, Disk);
    Persistent<SkillState> skills("skills", {}, Disk);
    EXPECT_EQ(coins.Value(), 12);
    EXPECT_EQ(name.Value(), "Ann");
    ASSERT_NE(list.Value(), nullptr);
    EXPECT_EQ(*list.Value(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(skills.Value().LastLevel.HasValue());
    EXPECT_EQ(skills.Value().LastLevel.Value(), 4);
    // Values loaded from their own files match them and are clean; had they been migrated, they
    // would be dirty.
    EXPECT_FALSE(coins.IsDirty() || list.IsDirty() || skills.IsDirty());
}

}  // namespace
