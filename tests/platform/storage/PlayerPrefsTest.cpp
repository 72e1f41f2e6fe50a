/*
 * Checks that PlayerPrefs keeps typed entries, writes them to a SQLite file in the engine's data
 * folder, and copes with damage, locks and a killed process. PlayerPrefs is static, so tests reach
 * a fresh store by restarting the engine on another folder; the switch happens at the next use,
 * not at the restart itself. Reopening from disk therefore needs a detour through a scratch folder
 * with one read in it. The fixture also collects logged errors, which show whether a failure was
 * reported, and how often.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/Application.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/SqliteDatabase.h"
#include "support/PlatformTest.h"

namespace {

namespace fs = std::filesystem;
using Platform::PlayerPrefs;

// Reads raw bytes with no newline translation, so damaged files can be compared exactly. A file
// that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Overwrites bytes in place from the offset and leaves the rest of an existing file as it was.
void WriteFile(const fs::path& path, const std::string& bytes, std::streamoff offset = 0) {
    // Opening for both reading and writing does not truncate, but it fails when the file does not
    // exist. The second open then creates it; the folder has to be there already.
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) out.open(path, std::ios::binary | std::ios::out);
    out.seekp(offset);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class PlayerPrefsTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        _logToken = Platform::Application::LogMessageReceivedThreaded.Add(
            [this](std::string_view message, std::string_view, Platform::LogType type) {
                // The handler can be called from whichever thread logs, so the list is guarded.
                // The message is a view, and emplace_back makes a copy that outlives the call.
                if (type != Platform::LogType::Error) return;
                std::lock_guard lock(_errorsMutex);
                _errors.emplace_back(message);
            });
    }

    void TearDown() override {
        // The handler captures this fixture, so it has to be gone before the fixture is destroyed.
        Platform::Application::LogMessageReceivedThreaded.Remove(_logToken);
        PlatformTest::TearDown();
    }

    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = PlatformTest::MakeOptions();
        // While no folder has been chosen, the base class's data folder stays in force.
        if (!_folder.empty()) options.persistentDataPath = _folder;
        return options;
    }

    // Restarts the engine on another data folder; the store follows on its next use.
    void RestartOn(const fs::path& folder) {
        _folder = folder;
        RestartEngine();
    }

    // Restarts on a scratch folder and back, so the store is read anew from the file.
    void ReopenFromDisk() {
        // The current folder has to be noted first, since RestartOn overwrites _folder.
        fs::path home = _folder.empty() ? DataDir() : _folder;
        RestartOn(TempDir() / "elsewhere");
        // The read makes the store open the scratch folder and let go of the old connection.
        // Without it the store would still be on the home folder after the second restart, and
        // nothing would be read anew.
        PlayerPrefs::HasKey("switch");
        RestartOn(home);
    }

    fs::path PrefsFile() const { return (_folder.empty() ? DataDir() : _folder) / "prefs.sqlite"; }

    // Returns a copy made under the lock, so callers can go through it while other threads log.
    std::vector<std::string> Errors() {
        std::lock_guard lock(_errorsMutex);
        return _errors;
    }

private:
    // Empty until the first RestartOn, which means the base class's DataDir().
    fs::path _folder;
    Platform::SubscriptionToken _logToken;
    std::mutex _errorsMutex;
    std::vector<std::string> _errors;
};

TEST_F(PlayerPrefsTest, TypedEntriesReadBackAsSet) {
    const int ints[] = {0, 1, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    // The comparison is exact, so values must not lose digits on the way: max() written with six
    // significant digits would come back as a different number.
    const float floats[] = {0.0f, 0.1f, -3.25f, std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity()};
    const char* texts[] = {"", "hello", "ключ ✓ 🎮", "line one\nline two\ttab"};

    for (int value : ints) {
        PlayerPrefs::SetInt("int", value);
        EXPECT_EQ(PlayerPrefs::GetInt("int"), value);
    }
    for (float value : floats) {
        PlayerPrefs::SetFloat("float", value);
        EXPECT_EQ(PlayerPrefs::GetFloat("float"), value);
    }
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    // NaN differs from itself, so EXPECT_EQ would not work here. The default of 1 makes a missing
    // entry fail the check.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan", 1.0f)));
    for (const char* value : texts) {
        PlayerPrefs::SetString("text", value);
        EXPECT_EQ(PlayerPrefs::GetString("text", "default"), value);
    }
    EXPECT_TRUE(PlayerPrefs::HasKey("int"));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PlayerPrefsTest, MissingKeysReadAsTheDefault) {
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    EXPECT_EQ(PlayerPrefs::GetString("missing", "fallback"), "fallback");
}

// Getters do not convert: GetInt gives its default for 5.5f and for the text "5" alike. The
// defaults of -1 and "none" differ from the stored values, so a converted value cannot pass for a
// default.
TEST_F(PlayerPrefsTest, AnEntryHasOneTypeAndOtherTypesReadAsTheDefault) {
    struct Case {
        const char* name;
        std::function<void()> set;
        bool isInt, isFloat, isString;
    };
    const Case cases[] = {
        {"int", [] { PlayerPrefs::SetInt("k", 5); }, true, false, false},
        {"float", [] { PlayerPrefs::SetFloat("k", 5.5f); }, false, true, false},
        {"string", [] { PlayerPrefs::SetString("k", "5"); }, false, false, true},
    };
    // Each case overwrites the previous one's entry, so a set also replaces the type.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        EXPECT_EQ(PlayerPrefs::GetInt("k", -1), c.isInt ? 5 : -1);
        EXPECT_EQ(PlayerPrefs::GetFloat("k", -1.0f), c.isFloat ? 5.5f : -1.0f);
        EXPECT_EQ(PlayerPrefs::GetString("k", "none"), c.isString ? "5" : "none");
        EXPECT_TRUE(PlayerPrefs::HasKey("k"));
    }
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllRemoveEntriesForGood) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetFloat("b", 2.0f);
    PlayerPrefs::SetString("c", "3");

    PlayerPrefs::DeleteKey("a");
    // Deleting a key that does not exist does nothing and logs no error, as the last check
    // confirms.
    PlayerPrefs::DeleteKey("never set");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("a", 9), 9);
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    // The first checks could be met by a change in memory alone; reading the file anew shows that
    // the deletion was stored.
    ReopenFromDisk();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("c"));

    PlayerPrefs::DeleteAll();
    ReopenFromDisk();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    PlayerPrefs::SetInt("after", 4);
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 4);
    EXPECT_TRUE(Errors().empty());
}

// Keys and values have to reach SQLite as data, not as part of the statement text. A quote, a
// placeholder such as ?1 or a whole statement must come back byte for byte.
TEST_F(PlayerPrefsTest, KeysAndValuesWithQuotesAndSqlAreStoredAsGiven) {
    struct Case {
        std::string key;
        std::string value;
    };
    const std::vector<Case> cases = {
        {"it's", "O'Brien"},
        {"\"quoted\"", "say \"hi\""},
        {"'; DROP TABLE prefs; --", "x'); DELETE FROM prefs; --"},
        {"key = ?1 OR 1=1", "?1 ?2 :name @p $v"},
        {"%s%n{0}", "\\'\\\" backslashes \\"},
        {"", "empty key"},
        {"long", std::string(1 << 20, 'z') + "'end"},
        {"binary-ish", std::string("\x01\x02\x7f\xff\xfe", 5)},
    };
    // Would disappear if one of the texts below were run as SQL and dropped or emptied the table.
    PlayerPrefs::SetInt("sentinel", 42);
    // All entries are written before any is read, so an entry that damages an earlier one is
    // noticed too.
    for (const Case& c : cases) PlayerPrefs::SetString(c.key, c.value);
    ReopenFromDisk();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(PlayerPrefs::HasKey(c.key));
        EXPECT_EQ(PlayerPrefs::GetString(c.key), c.value);
    }
    EXPECT_EQ(PlayerPrefs::GetInt("sentinel"), 42);
    PlayerPrefs::DeleteKey("'; DROP TABLE prefs; --");
    EXPECT_EQ(PlayerPrefs::GetString("it's"), "O'Brien");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PlayerPrefsTest, ValuesSurviveARestartAndEachDataFolderHasItsOwn) {
    PlayerPrefs::SetInt("level", 7);
    PlayerPrefs::SetString("name", "Ada");
    // Same folder as before, unlike the restarts below, which move the store to another file and
    // back.
    RestartEngine();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 7);

    fs::path home = DataDir();
    RestartOn(TempDir() / "other");
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
    PlayerPrefs::SetInt("other only", 1);
    EXPECT_TRUE(fs::exists(TempDir() / "other" / "prefs.sqlite"));

    RestartOn(home);
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 7);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");
    EXPECT_FALSE(PlayerPrefs::HasKey("other only"));
    EXPECT_TRUE(Errors().empty());
}

// SQLite in WAL mode first puts commits into a separate file beside the database. Save has to
// bring them into the main file, so that a copy of that one file is complete.
TEST_F(PlayerPrefsTest, SavePutsEveryEntryIntoTheDatabaseFileItself) {
    PlayerPrefs::SetInt("level", 3);
    PlayerPrefs::SetString("name", "Ada");
    PlayerPrefs::Save();

    // A copy of the main file alone, without the WAL beside it, holds everything.
    fs::path copy = TempDir() / "copy";
    fs::create_directories(copy);
    fs::copy_file(PrefsFile(), copy / "prefs.sqlite");
    RestartOn(copy);
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PlayerPrefsTest, ASetSurvivesTheProcessBeingKilledRightAfterIt) {
    // The parent does not touch the store before the fork: the child opens its own connection, and
    // the parent then reads only what reached the disk.
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        PlayerPrefs::SetString("progress", "chapter 3");
        PlayerPrefs::SetInt("coins", 1234);
        // SIGKILL cannot be caught, so no destructor or exit handler gets a chance to write. The
        // entries survive only if each set had already handed them to the system.
        kill(getpid(), SIGKILL);
        // Reached only if kill fails. It keeps the child from returning into the test runner and
        // running the remaining tests a second time; the parent then sees a normal exit and fails
        // the assertion on the status.
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child was not killed; status " << status;
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    EXPECT_EQ(PlayerPrefs::GetString("progress"), "chapter 3");
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1234);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PlayerPrefsTest, ManyThreadsSettingAtOnceLoseNothing) {
    constexpr int threadCount = 8;
    constexpr int keysPerThread = 40;
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < keysPerThread; ++i) {
                std::string key = "t" + std::to_string(t) + "-" + std::to_string(i);
                // The value encodes its writer: thread 3 stores 3007 under "t3-7". With fewer than
                // 1000 keys per thread no two keys share a value, so a mixed-up write shows.
                PlayerPrefs::SetInt(key, t * 1000 + i);
                PlayerPrefs::SetString("shared", key);
                PlayerPrefs::GetInt(key);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();

    ReopenFromDisk();
    for (int t = 0; t < threadCount; ++t)
        for (int i = 0; i < keysPerThread; ++i)
            EXPECT_EQ(PlayerPrefs::GetInt("t" + std::to_string(t) + "-" + std::to_string(i), -1), t * 1000 + i);
    // Which thread writes "shared" last is not fixed, so the check asks only that the text starts
    // with "t". rfind with position 0 compares at the very start and nowhere else.
    EXPECT_EQ(PlayerPrefs::GetString("shared").rfind("t", 0), 0u);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PlayerPrefsTest, ACorruptFileIsMovedAsideAndANewOneStarted) {
    // The name serves as the folder too, so each case starts with its own file and its own
    // numbering of files moved aside.
    struct Case {
        const char* name;
        // Damages the file at the path; the store is not open on it.
        std::function<void(const fs::path&)> damage;
    };
    const Case cases[] = {
        {"garbage", [](const fs::path& file) { WriteFile(file, std::string(5000, '#') + "garbage"); }},
        {"damaged table page",
         [this](const fs::path& file) {
             for (int i = 0; i < 50; ++i) PlayerPrefs::SetString("entry" + std::to_string(i), std::string(40, 'v'));
             // Leaving the folder closes its connection, which moves the WAL into the file.
             RestartOn(file.parent_path().parent_path() / "elsewhere");
             PlayerPrefs::HasKey("switch");
             // Page 1 with the file header stays intact, so the file still looks like a database
             // and the damage shows only when the table is read. Bytes 4096 to 8191 are
             // overwritten.
             WriteFile(file, std::string(4096, '\xff'), 4096);  // page 2: the table's root
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path folder = TempDir() / c.name;
        // Sets the path that PrefsFile() returns. The store itself has not opened the folder yet,
        // so the garbage case writes to a place where no database exists.
        RestartOn(folder);
        fs::path file = PrefsFile();
        c.damage(file);
        RestartOn(folder);
        // Must be read before the first use of the store, because that use moves the file away.
        std::string damaged = ReadFile(file);
        std::size_t errorsBefore = Errors().size();

        // In the second case this entry had been stored, and it reads as missing because the
        // replacement file starts empty.
        EXPECT_FALSE(PlayerPrefs::HasKey("entry1"));
        PlayerPrefs::SetInt("fresh", 1);
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);

        std::vector<std::string> errors = Errors();
        // Exactly one error per recovery, naming both the file and the place it was moved to, so a
        // user can find the old data.
        ASSERT_EQ(errors.size(), errorsBefore + 1);
        EXPECT_NE(errors.back().find(file.string()), std::string::npos) << errors.back();
        fs::path aside = folder / "prefs.corrupt-1.sqlite";
        EXPECT_NE(errors.back().find(aside.string()), std::string::npos) << errors.back();
        EXPECT_EQ(ReadFile(aside), damaged);

        ReopenFromDisk();  // the new file keeps what is set after the recovery
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
        EXPECT_EQ(Errors().size(), errorsBefore + 1);
    }
}

TEST_F(PlayerPrefsTest, AFileThatCannotBeOpenedLeavesTheStoreInMemory) {
    fs::create_directories(PrefsFile());  // a folder where the file should be

    // A log handler that uses the store itself must not deadlock it.
    int readsFromHandler = 0;
    // The handler captures a local by reference and is removed before that local goes away.
    auto token = Platform::Application::LogMessageReceivedThreaded.Add(
        [&](std::string_view, std::string_view, Platform::LogType) { readsFromHandler += PlayerPrefs::GetInt("x"); });
    PlayerPrefs::SetInt("x", 5);
    Platform::Application::LogMessageReceivedThreaded.Remove(token);

    EXPECT_EQ(PlayerPrefs::GetInt("x"), 5);
    std::vector<std::string> errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(PrefsFile().string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("in memory"), std::string::npos) << errors[0];
    // The sum shows that the store already held x = 5 when the error was logged; a read before
    // that would have added 0.
    EXPECT_EQ(readsFromHandler, 5);
    EXPECT_TRUE(fs::is_directory(PrefsFile()));
}

TEST_F(PlayerPrefsTest, AFailedWriteIsLoggedAndTheStoredValueKept) {
    PlayerPrefs::SetInt("coins", 10);
    {
        // Another connection holds the write lock past the busy time-out.
        Platform::SqliteDatabase other = Platform::SqliteDatabase::Open(PrefsFile().string());
        // BEGIN IMMEDIATE takes the write lock at once, without needing a write. The set below
        // waits for the busy time-out, gives up and logs instead of throwing.
        other.Execute("BEGIN IMMEDIATE");
        EXPECT_NO_THROW(PlayerPrefs::SetInt("coins", 20));
        other.Execute("ROLLBACK");
    }
    // The refused 20 must not linger in memory either, or the running game and the file would
    // disagree.
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 10);
    std::vector<std::string> errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"coins\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(PrefsFile().string()), std::string::npos) << errors[0];

    // The failure is not lasting: once the lock is released the next set is stored, and the
    // reopening proves it is in the file.
    PlayerPrefs::SetInt("coins", 30);
    ReopenFromDisk();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 30);
}

}  // namespace
