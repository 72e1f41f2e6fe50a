// A child program from an argument vector: its folder, its two outputs, its exit code, a start that
// fails, and a wait that runs out while the child keeps its output open.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/io/Process.h"
#include "support/PlatformTest.h"

namespace {

using Platform::IO::Process;

class ProcessTest : public Testing::PlatformTest {};

TEST_F(ProcessTest, TheChildRunsInItsFolderWithItsArgumentsAsGivenAndBothOutputsAreRead) {
    // After -c, bash takes the first argument behind the script as $0, so "name" doesn't appear in
    // "$@". printf repeats its format for each remaining argument. The quotes and $HOME come
    // through untouched because no shell parses the argument vector.
    Process process = Process::Start({"/bin/bash",
                                      {"-c", "pwd; printf '[%s]' \"$@\"; echo oops >&2; exit 3", "name",
                                       "two words", "a \"quoted\" $HOME"},
                                      TempDir()});
    ASSERT_TRUE(process.WaitForExit(20000));
    // pwd prints the folder with its links resolved, so the expected path is made canonical too.
    EXPECT_EQ(process.StandardOutput(),
              std::filesystem::canonical(TempDir()).string() + "\n[two words][a \"quoted\" $HOME]");
    EXPECT_EQ(process.StandardError(), "oops\n");
    EXPECT_EQ(process.ExitCode(), 3);
}

TEST_F(ProcessTest, AProgramOrFolderThatIsNotThereThrows) {
    EXPECT_THROW(Process::Start({"/no/such/program", {}, {}}), std::exception);
    EXPECT_THROW(Process::Start({"/bin/bash", {"-c", "true"}, TempDir() / "missing"}), std::exception);
}

TEST_F(ProcessTest, AWaitThatRunsOutKeepsWhatWasReadAndKillEndsTheChildAndWhatItStarted) {
    Process process = Process::Start({"/bin/bash", {"-c", "echo started; sleep 30 & sleep 30"}, {}});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(process.WaitForExit(300));
    // Shows that the wait gave up on its own limit and did not sit out the 30-second sleep.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(process.StandardOutput(), "started\n");
    EXPECT_FALSE(process.HasExited());
    EXPECT_THROW(process.ExitCode(), std::logic_error);
    process.Kill();
    // The background sleep inherits the output, so if Kill ended bash alone the output would stay
    // open for longer than this 20-second wait.
    ASSERT_TRUE(process.WaitForExit(20000)) << "the background sleep, which holds the output, ended too";
    // The shell convention for death by signal: 128 plus the number of SIGKILL, 9.
    EXPECT_EQ(process.ExitCode(), 128 + 9);
}

}  // namespace
