// Real restarts: a program that saves without pause is killed with SIGKILL at random moments, many
// times over, and after each kill a new run must load, for every value, the last save the program
// reported or the one it was writing, whole, never empty, corrupt or older.

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "support/ChildProcess.h"

namespace {

constexpr int Kills = 25;
// In seconds; it bounds each wait for a line, so a child that hangs can't block the test for good.
constexpr double LineTimeout = 60;

struct Loaded {
    // -2 means that no VALUES line was read. Even the starting reported value of -1 accepts only
    // -1 or 0, so a check run that prints nothing can't pass for a good load.
    int64_t counter = -2, text = -2, list = -2;
    std::string corrupt;
};

Loaded CheckRun(const std::string& dir) {
    Testing::ChildProcess check(SAVE_CRASH_CHILD, {"check", dir});
    Loaded loaded;
    // Reads until no line is left and only then waits for the exit status. CORRUPT lines are
    // collected whole, so a failure shows what the child said.
    while (auto line = check.ReadLine(LineTimeout)) {
        std::istringstream words(*line);
        std::string word;
        words >> word;
        if (word == "CORRUPT") loaded.corrupt += *line + "\n";
        if (word == "VALUES") words >> loaded.counter >> loaded.text >> loaded.list;
    }
    int status = check.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the check run failed, status " << status;
    return loaded;
}

class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six X characters in place, so the buffer must be writable and holds
        // the real folder name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "spyglade-crash-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
        _path = pattern;
    }
    ~TempFolder() {
        // The overload with an error code reports a failed removal without throwing, which a
        // destructor must not do.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    std::string Path() const { return _path.string(); }

private:
    std::filesystem::path _path;
};

TEST(SaveCrashTest, AKilledSaveLoadsAsTheLastCompletedSaveOrTheOneItWasWriting) {
    // The seed is put in the trace so a failure names it. It repeats the chosen counts and delays,
    // but not the exact point where the kill lands.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    TempFolder folder;
    // All rounds share this folder, so each writer starts from whatever the previous kill left
    // behind.
    const std::string dir = folder.Path() + "/data";

    for (int kill = 0; kill < Kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int64_t reported = -1;
        {
            Testing::ChildProcess writer(SAVE_CRASH_CHILD, {"write", dir});
            const int savesBeforeKill = std::uniform_int_distribution<int>(1, 3)(random);
            for (int saves = 0; saves < savesBeforeKill; ++saves) {
                auto line = writer.ReadLine(LineTimeout);
                ASSERT_TRUE(line && line->rfind("SAVED ", 0) == 0) << "the writer stopped: " << line.value_or("");
                // "SAVED " is six characters long, so "SAVED 12" gives 12.
                reported = std::stoll(line->substr(6));
            }
            // A pause of 0 to 5 milliseconds spreads the kills over different stages of the next
            // save.
            std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 5000)(random)));
            writer.Kill(SIGKILL);
            // Saves it reported before the kill took effect still count as completed.
            while (auto line = writer.ReadLine(LineTimeout))
                if (line->rfind("SAVED ", 0) == 0) reported = std::stoll(line->substr(6));
            int status = writer.Wait();
            // A writer that exited or crashed by itself would prove nothing about a kill, so only
            // an end by SIGKILL counts.
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended by itself: " << status;
        }

        Loaded loaded = CheckRun(dir);
        EXPECT_EQ(loaded.corrupt, "");
        // With 12 reported, 12 and 13 both pass: the save of 13 may have reached the disk before
        // its report was printed. Each value is judged alone, so they may differ by one
        // generation.
        for (int64_t value : {loaded.counter, loaded.text, loaded.list})
            EXPECT_TRUE(value == reported || value == reported + 1)
                << "loaded generation " << value << " after the save of generation " << reported << " completed";
        // Ends at the first bad round, because later writers would go on from the same folder and
        // change the files that failed.
        if (testing::Test::HasFailure()) return;
    }
}

}  // namespace
